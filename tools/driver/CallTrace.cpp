#include "tools/driver/CallTrace.h"

#include <fmt/format.h>

#include "core/diagnostics/Failure.h"
#include "core/system/Files.h"
#include "engine/scene/Time.h"
#include "protocol/codec/Wire.h"
#include "protocol/session/PlxRequestMessage.h"
#include "protocol/session/PlxResponseMessage.h"
#include "protocol/session/PlxSession.h"

namespace pelluna {
namespace {

/// FNV-1a: only for telling contents apart.
uint64_t HashOf(ByteView bytes, uint64_t hash = 14695981039346656037ull) {
  for (const uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

/// Writes a record's fields down for a person: numbers, ids and flags as they are, texts and bytes by their length
/// alone, since texts carry the run's ports and a protected text is encrypted anew for every message, and no name,
/// password or chat line belongs in the record. The hash is of what is written down.
class DigestWire final : public Wire {
 public:
  static constexpr size_t kLongest = 160;

  DigestWire() : Wire(false, WireSide::Client) {}

  std::string Text() const { return fmt::format("{}{} {:016x}", text, overflowed ? "..." : "", HashOf({}, hash)); }

  bool Present(bool present) override {
    if (!present) Put("none");
    return present;
  }
  int Count(int count) override {
    Put(fmt::format("[{}]", count));
    return count;
  }

 private:
  void Field(bool& value) override { Put(value ? "yes" : "no"); }
  void Field(uint8_t& value) override { Put(std::to_string(value)); }
  void Field(int16_t& value) override { Put(std::to_string(value)); }
  void Field(int32_t& value) override { Put(std::to_string(value)); }
  void Field(int64_t& value) override { Put(std::to_string(value)); }
  void Field(float& value) override { Put(fmt::format("{}", value)); }
  void Field(double& value) override { Put(fmt::format("{}", value)); }
  void Field(String& value) override { Put(value ? fmt::format("\"{}\"", value.View().size()) : "none"); }
  void Field(PlxOID& value) override { Put(fmt::format("#{}", value.ToLong())); }
  void Field(std::optional<DateTime>& value) override { Put(value ? fmt::format("@{}", value->Ticks()) : "none"); }
  void Field(std::optional<Bytes>& value) override { Put(value ? fmt::format("<{} bytes>", value->size()) : "none"); }
  void Enumeration(std::optional<int64_t>& value, const EnumTable&) override {
    Put(value ? std::to_string(*value) : "none");
  }
  bool PlainElement() override { return true; }

  void Put(std::string_view value) {
    const std::string_view space = " ";
    hash = HashOf({reinterpret_cast<const uint8_t*>(value.data()), value.size()},
                  HashOf({reinterpret_cast<const uint8_t*>(space.data()), space.size()}, hash));
    if (text.size() >= kLongest) {
      overflowed = true;
      return;
    }
    if (!text.empty()) text += ' ';
    text += value;
  }

  std::string text;
  bool overflowed = false;
  uint64_t hash = 14695981039346656037ull;
};

std::string Described(const PlxMessage& message, ByteView frame) {
  // A call is told by its body, since its request id follows from how many calls the process made before it.
  PlxTransportObject* body = nullptr;
  if (const auto* request = dynamic_cast<const PlxRequestMessage*>(&message)) body = request->Body().Get();
  if (const auto* response = dynamic_cast<const PlxResponseMessage*>(&message)) body = response->Body().Get();
  const PlxTransportObject& named = body ? *body : static_cast<const PlxTransportObject&>(message);
  std::string name = ReadableTypeName(typeid(named));
  constexpr std::string_view kNamespace = "pelluna::";
  if (name.starts_with(kNamespace)) name.erase(0, kNamespace.size());
  const MessageHeader& header = message.Header();
  if (!body)
    return fmt::format("{}:{} {} {:016x}", static_cast<int>(header.svcClass), header.msgType, name, HashOf(frame));
  DigestWire digest;
  digest.Record(*body);
  return fmt::format("{}:{} {} {}", static_cast<int>(header.svcClass), header.msgType, name, digest.Text());
}

}  // namespace

CallTrace::CallTrace(const std::string& path) {
  Files::CreateFolder(Files::FolderOf(path));
  file.open(path, std::ios::trunc);
  if (!file) return;
  PlxSession::Watch([this](const PlxMessage& message, bool written, ByteView frame) {
    file << fmt::format("{} {} {}\n", Time::FrameCount(), written ? "->" : "<-", Described(message, frame));
    file.flush();
  });
}

CallTrace::~CallTrace() { PlxSession::Watch(nullptr); }

}  // namespace pelluna
