# Windows DLLs and their import libraries carry no "lib" prefix (hidapi.dll).
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_IMPORT_LIBRARY_PREFIX "")
