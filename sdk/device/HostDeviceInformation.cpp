/*
 * Fills a DeviceInfo from uname and the standard thread library, falling back to "unknown" names
 * when uname fails.
 */
#include "sdk/device/HostDeviceInformation.h"

#include <sys/utsname.h>

#include <algorithm>
#include <thread>

namespace sdk {

DeviceInfo HostDeviceInformation::Read() const {
  DeviceInfo info;
  // hardware_concurrency returns 0 when the count cannot be determined, so one is the least
  // reported.
  info.ProcessorCount = static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
  utsname host{};
  if (::uname(&host) != 0) {
    info.DeviceName = info.DeviceModel = info.OperatingSystem = "unknown";
    return info;
  }
  info.DeviceName = host.nodename;
  info.DeviceModel = host.machine;
  info.OperatingSystem = std::string(host.sysname) + " " + host.release;
  return info;
}

}  // namespace sdk
