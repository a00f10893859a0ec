// The hidapi functions the programs call, answered by the simulated indicator.
// They keep hidapi's C names and signatures so that this library can stand in
// for the real one, linked or preloaded.

#include <hidapi/hidapi.h>

#include "SimulatedIndicator.h"

using kzx::sim::TheIndicator;

extern "C" {

int HID_API_EXPORT HID_API_CALL hid_init(void) { return TheIndicator().Init(); }

int HID_API_EXPORT HID_API_CALL hid_exit(void) { return TheIndicator().Exit(); }

struct hid_device_info HID_API_EXPORT* HID_API_CALL hid_enumerate(unsigned short vendor_id, unsigned short product_id) {
  return TheIndicator().Enumerate(vendor_id, product_id);
}

void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info* devs) {
  TheIndicator().FreeEnumeration(devs);
}

HID_API_EXPORT hid_device* HID_API_CALL hid_open(unsigned short vendor_id, unsigned short product_id,
                                                 const wchar_t* serial_number) {
  return TheIndicator().Open(vendor_id, product_id, serial_number);
}

int HID_API_EXPORT HID_API_CALL hid_set_nonblocking(hid_device* dev, int nonblock) {
  return TheIndicator().SetNonblocking(dev, nonblock);
}

int HID_API_EXPORT HID_API_CALL hid_write(hid_device* dev, const unsigned char* data, size_t length) {
  return TheIndicator().Write(dev, data, length);
}

int HID_API_EXPORT HID_API_CALL hid_read_timeout(hid_device* dev, unsigned char* data, size_t length,
                                                 int milliseconds) {
  return TheIndicator().ReadTimeout(dev, data, length, milliseconds);
}

void HID_API_EXPORT HID_API_CALL hid_close(hid_device* dev) { TheIndicator().Close(dev); }

HID_API_EXPORT const wchar_t* HID_API_CALL hid_error(hid_device*) {
  return L"simulated indicator: the call failed as its scenario says";
}

}  // extern "C"
