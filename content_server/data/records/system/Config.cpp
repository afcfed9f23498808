/*
 * Reads and writes the rows of system.config. The typed getters all go through GetString, which
 * relies on Read to look a setting up by name and application. Set uses the same lookup to choose
 * between an update and an insert, while UpdateConfigValue goes straight to a row by its id. The
 * remaining methods return lists for one fixed filter each.
 */
#include "content_server/data/records/system/Config.h"

#include "core/text/Parse.h"

namespace pelluna::cms {

const MemberList& Config::Members() const {
  static const MemberList members = WithId({
      Column<&Config::configId>("configid"),
      Column<&Config::name>("name"),
      Column<&Config::value>("value"),
      Column<&Config::group>("groupname"),
      Column<&Config::application>("application"),
      Column<&Config::server>("server"),
      Column<&Config::visibility>("visibility"),
      Column<&Config::loginId>("loginid"),
      ReadOnly<&Config::createDate>("createdate"),
  });
  return members;
}

void Config::Get(Db* db) {
  try {
    const Condition named("name = @name and application = @application",
                          {{"@name", name}, {"@application", application}});
    DbLease(db)->Fetch(*this, named, BlobData::NoBlobs);
  } catch (const DbNotFoundException&) {
    // A missing row is no error here. Only id is reset, so code that tests configId afterwards has
    // to start from a fresh record, as Read does.
    id = 0;
  }
}

// Group and server take no part in the lookup. When no row is found they stay in the record, and
// Set then inserts them with it.
Config Config::Read(const String& group, const String& name, const String& application, const String& server) {
  Config setting;
  setting.group = group;
  setting.name = name;
  setting.application = application;
  setting.server = server;
  setting.Get();
  return setting;
}

String Config::GetString(const String& group, const String& name, const String& application, const String& server) {
  const Config setting = Read(group, name, application, server);
  // The group appears in the message, but a row stored under another group would still have been
  // found.
  if (setting.configId == 0) throw Error("Config record not found for group:{0} name:{1}", group, name);
  return setting.value;
}

int32_t Config::GetInt(const String& group, const String& name, const String& application, const String& server) {
  return Parse::Int(GetString(group, name, application, server));
}

DateTime Config::GetDateTime(const String& group, const String& name, const String& application, const String& server) {
  return DateTime::Parse(GetString(group, name, application, server));
}

void Config::Set(const String& group, const String& name, const String& application, const String& server,
                 const DbValue& value) {
  Config setting = Read(group, name, application, server);
  setting.value = value.ToText();
  // configId is still 0 if Read found no row, which makes this a new setting.
  if (setting.configId != 0) {
    setting.Update();
  } else {
    setting.Insert();
  }
}

bool Config::UpdateConfigValue(int64_t configId, const String& value) {
  return TryInTransaction([&](Db& db) {
    const std::string sql = "update system.config set value = @value where configid = @configid";
    // Throwing on zero changed rows turns an unknown id into a failed transaction, and so into
    // false.
    if (db.Update(sql, {{"@value", value}, {"@configid", configId}}) == 0) throw DbNotFoundException(sql);
  });
}

std::vector<Config> Config::GetByGroupApplicationServer(const String& group, const String& application) {
  return GetMany<Config>(
      {"select * from system.config where groupname = @group and application = @application and server is null",
       {{"@group", group}, {"@application", application}}});
}

std::vector<Config> Config::GetReleaseNumbers() {
  return GetMany<Config>(
      {"select * from system.config where name like 'ReleaseNumber%' or name = 'AllowedReleases' order by name"});
}

std::vector<Config> Config::APIDefaults(const String& group) {
  // Case is ignored for both application and group, unlike in GetByGroupApplicationServer.
  return GetMany<Config>(
      {"select * from system.config where upper(application) = 'API' and upper(groupname) = upper(@group)",
       {{"@group", group}}});
}

std::vector<Config> Config::GetUserConfigs(int64_t loginId) {
  return GetMany<Config>(
      {"select * from system.get_user_config_keys where loginid = @loginid order by name", {{"@loginid", loginId}}});
}

}  // namespace pelluna::cms
