# Sets <outvar> to the LD_PRELOAD list that puts the simulated indicator in
# place of hidapi for a program under test. A sanitized program needs its
# sanitizer runtime loaded before anything else, so that comes first.
function(kzx_simulator_preload outvar)
  set(runtime "")
  set(preload $<TARGET_FILE:indicator-sim>)
  if(KZX_SANITIZE MATCHES "address")
    set(runtime libasan.so)
  elseif(KZX_SANITIZE MATCHES "thread")
    set(runtime libtsan.so)
  endif()
  if(runtime)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${runtime_path}" AND EXISTS "${runtime_path}")
      set(preload "${runtime_path}:${preload}")
    endif()
  endif()
  set(${outvar} "${preload}" PARENT_SCOPE)
endfunction()
