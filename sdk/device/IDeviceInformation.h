#pragma once

#include <cstdint>
#include <string>

namespace sdk {

struct DeviceInfo {
  std::string DeviceName;
  std::string DeviceModel;
  std::string OperatingSystem;
  int32_t ProcessorCount = 1;
};

// Facts about the device the game runs on, as the development error reports show them.
class IDeviceInformation {
 public:
  virtual ~IDeviceInformation() = default;

  virtual DeviceInfo Read() const = 0;
};

}  // namespace sdk
