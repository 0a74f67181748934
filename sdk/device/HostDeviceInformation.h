#pragma once

#include "sdk/device/IDeviceInformation.h"

namespace sdk {

// The machine's own facts: its host name as the device name, its hardware architecture as the
// model, the kernel's name and release as the operating system, and its hardware threads.
class HostDeviceInformation final : public IDeviceInformation {
 public:
  DeviceInfo Read() const override;
};

}  // namespace sdk
