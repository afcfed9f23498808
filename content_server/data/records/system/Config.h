#pragma once

#include <optional>
#include <vector>

#include "content_server/data/records/DatabaseObject.h"
#include "content_server/data/records/system/User.h"

namespace pelluna::cms {

/// A setting kept in the database. Its name and application identify it; group and server only describe it.
class Config : public DatabaseObject {
 public:
  Config() : DatabaseObject("system", "config", "configid") {}
  const MemberList& Members() const override;

  using DatabaseObject::Get;
  /// Reads the row with this name and application.
  void Get(Db* db = nullptr) override;

  // These throw when the setting is missing or does not parse.
  static String GetString(const String& group, const String& name, const String& application,
                          const String& server = {});
  static int32_t GetInt(const String& group, const String& name, const String& application, const String& server = {});
  static DateTime GetDateTime(const String& group, const String& name, const String& application,
                              const String& server = {});

  /// Changes the setting, or creates it.
  static void Set(const String& group, const String& name, const String& application, const String& server,
                  const DbValue& value);
  /// False when nothing was saved; the reason is in the log.
  static bool UpdateConfigValue(int64_t configId, const String& value);

  /// The group's settings that apply to every server.
  static std::vector<Config> GetByGroupApplicationServer(const String& group, const String& application);
  static std::vector<Config> GetReleaseNumbers();
  static std::vector<Config> APIDefaults(const String& group);
  /// The settings that the login's roles may see.
  static std::vector<Config> GetUserConfigs(int64_t loginId);

  int64_t configId = 0;
  String name;
  String value;
  String group;
  String application;
  /// None: every server.
  String server;
  int32_t visibility = 0;
  int64_t loginId = 0;
  DateTime createDate;
  /// Carried along, not stored.
  std::optional<User> user;

 private:
  static Config Read(const String& group, const String& name, const String& application, const String& server);
};

}  // namespace pelluna::cms
