#pragma once

#include <string>
#include <vector>

#include "core/text/String.h"

namespace pelluna {

/// Facts about the machine. What cannot be found out is "Unknown" or 0.
class Device {
 public:
  /// 32 hexadecimal digits, drawn at random when first asked for and kept in the profile. It reveals nothing about the
  /// hardware.
  static String UniqueId();

  static String PlatformName() { return "Linux"; }
  static String TypeName() { return "Desktop"; }
  static String Model();
  static String Name();
  static String OperatingSystem();
  static String ProcessorType();
  static int ProcessorCount();
  static int ProcessorMegahertz();
  static int MemoryMegabytes();
  /// In English: "French".
  static String Language();

  /// Whether a network interface other than loopback is up.
  static bool HasNetwork();
  /// The names of the wired interfaces that are up.
  static std::vector<std::string> EthernetInterfaces();
};

}  // namespace pelluna
