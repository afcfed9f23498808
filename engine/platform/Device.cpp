/*
 * Gathers facts about the machine from Linux's system files, system calls and the locale. Fact
 * serves the lookups that read one value out of a file, and InterfacesThatAreUp serves both
 * network queries. Nothing is cached here, so each call looks again; only the device id is kept,
 * in a file.
 */
#include "engine/platform/Device.h"

#include <ifaddrs.h>
#include <langinfo.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <clocale>
#include <set>

#include "core/crypto/SecureRandom.h"
#include "core/data/Encoding.h"
#include "core/diagnostics/Error.h"
#include "core/system/Files.h"
#include "core/text/Parse.h"
#include "core/text/Pattern.h"
#include "core/text/Text.h"
#include "engine/platform/Profile.h"

namespace pelluna {
namespace {

constexpr const char* kUnknown = "Unknown";

/// The first group of a pattern in one of the system's files.
String Fact(const std::string& path, std::string_view pattern) {
  try {
    return Pattern(pattern).Find(Files::ReadText(path))[1].Or(kUnknown);
  } catch (const IoError&) {
    return kUnknown;
  }
}

utsname Kernel() {
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

std::set<std::string> InterfacesThatAreUp() {
  // The system lists an interface once for each of its addresses; the set keeps each name once.
  std::set<std::string> names;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return names;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) names.insert(entry->ifa_name);
  }
  freeifaddrs(first);
  return names;
}

}  // namespace

String Device::UniqueId() {
  const std::string path = Files::Join(Profile::SettingsFolder(), "device-id");
  std::string id = Text::Trim(Files::TryReadText(path).value_or(""));
  if (id.empty()) {
    // Two copies of the game that start at once on a new profile agree on the one that was written first.
    id = Hex::EncodeLower(SecureRandom::NextBytes(16));
    // A file that exists here was blank. It has to be overwritten, since WriteBytesIfNew is for a
    // file that is not there yet.
    if (Files::Exists(path)) {
      Files::WriteText(path, id, Files::Access::OwnerOnly);
    } else if (!Files::WriteBytesIfNew(path, AsBytes(id), Files::Access::OwnerOnly)) {
      // The other copy's id replaces the one drawn here.
      id = Text::Trim(Files::ReadText(path));
    }
  }
  return id;
}

String Device::Model() { return Fact("/sys/class/dmi/id/product_name", "(.+)"); }
String Device::Name() { return Kernel().nodename; }

String Device::OperatingSystem() {
  return fmt::format("Linux {} ({})", Kernel().release, Fact("/etc/os-release", "PRETTY_NAME=\"(.+)\""));
}

String Device::ProcessorType() { return Fact("/proc/cpuinfo", R"(model name\s*: (.+))"); }
int Device::ProcessorCount() { return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)); }
// Takes the digits before the decimal point: "2400.123" gives 2400. "Unknown" is no number and
// ends as 0.
int Device::ProcessorMegahertz() { return Parse::TryInt(Fact("/proc/cpuinfo", R"(cpu MHz\s*: (\d+))")).value_or(0); }
// The product is shifted before the cast narrows it: 4,194,304 pages of 4,096 bytes are
// 17,179,869,184 bytes, which an int cannot hold, and become 16,384.
int Device::MemoryMegabytes() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

String Device::Language() {
  // The empty name selects the locale that the user's environment asks for, without changing the
  // locale of the program.
  const locale_t locale = newlocale(LC_IDENTIFICATION_MASK, "", nullptr);
  if (!locale) return kUnknown;
  const String language = nl_langinfo_l(_NL_IDENTIFICATION_LANGUAGE, locale);
  freelocale(locale);
  return language.IsEmpty() ? kUnknown : language;
}

bool Device::HasNetwork() { return !InterfacesThatAreUp().empty(); }

std::vector<std::string> Device::EthernetInterfaces() {
  std::vector<std::string> wired;
  for (const std::string& name : InterfacesThatAreUp()) {
    const std::string folder = "/sys/class/net/" + name;
    // The type alone does not tell wired from wireless, so an interface with a "wireless" folder
    // is left out.
    if (Fact(folder + "/type", R"((\d+))") == "1" && !Files::IsFolder(folder + "/wireless")) wired.push_back(name);
  }
  return wired;
}

}  // namespace pelluna
