/*
 * Exercises stored settings, visibilities and login roles against a real database, through records
 * that read and write it themselves. The first test covers how a setting is found by name and
 * application and converted to a type. The second follows the chain from login to role to
 * visibility to setting. It is one long sequence in which each step relies on rows left by earlier
 * ones, and it ends by dropping a table, so new steps belong before that.
 */
#include "content_server/data/records/system/Config.h"
#include "content_server/data/records/system/LoginRoleMap.h"
#include "content_server/data/records/system/Visibility.h"
#include "tests/content_server/ContentTest.h"

namespace pelluna::cms {
namespace {

using SystemRecordsTest = ContentTest;

TEST_F(SystemRecordsTest, SettingsGoByNameAndApplication) {
  Config::Set("CONTENT", "ReleaseNumberNext", "api", nullptr, 12);
  Config::Set("other", "ReleaseNumberNext", "api", "host", 13);
  Config::Set("CONTENT", "AllowedReleases", "api", "host", DateTime(2024, 5, 1));
  // Two rows share this name and application under different groups; with no group given, the
  // answer has to be 13 and not 12.
  EXPECT_EQ(Config::GetInt("", "ReleaseNumberNext", "api"), 13);
  EXPECT_EQ(Config::GetDateTime("", "AllowedReleases", "api"), DateTime(2024, 5, 1));
  EXPECT_FAILS(Config::GetString("g", "AllowedReleases", "CMS"),
               "Config record not found for group:g name:AllowedReleases");
  EXPECT_THROW(Config::GetInt("CMS", "buildServer", "CMS"), FormatError);

  // The lower-case group still finds both CONTENT rows, while the next lookup, given no server,
  // returns just one of them.
  EXPECT_EQ(Config::APIDefaults("content").size(), 2u);
  EXPECT_EQ(Config::GetByGroupApplicationServer("CONTENT", "api").size(), 1u);
  const auto releases = Config::GetReleaseNumbers();
  ASSERT_EQ(releases.size(), 2u);
  // Relies on the order of the list: releases[1] must be the row that GetInt reads, because the
  // new 14 has to show up there.
  EXPECT_TRUE(Config::UpdateConfigValue(releases[1].configId, "14"));
  EXPECT_EQ(Config::GetInt("", "ReleaseNumberNext", "api"), 14);
  EXPECT_FALSE(Config::UpdateConfigValue(999, "15"));
}

TEST_F(SystemRecordsTest, RolesDecideWhoSeesASetting) {
  const int64_t level = Visibility::GetDefaultVisibilityId();
  EXPECT_EQ(Visibility::GetAllVisibilities().at(0).VisibilityID(), level);
  EXPECT_TRUE(Visibility::SaveRelantionship(1, level));
  // Role 99 does not exist. The database refuses the row, and the caller sees false and a log
  // entry instead of an exception.
  EXPECT_FALSE(Visibility::SaveRelantionship(99, level));
  EXPECT_THAT(Logged(), HasSubstr("Constraint conflict"));
  EXPECT_EQ(Visibility::GetRolesByVisibility(level).at(0).name, "Editor");

  const auto assign = [&](int64_t loginId, int64_t roleId) {
    std::vector<LoginRoleMap> roles(1);
    roles[0].loginId = loginId;
    roles[0].roleId = roleId;
    LoginRoleMap::SaveLoginRoleMap(roles, loginId, *db);
  };
  assign(kAda, 2);
  EXPECT_THAT(Config::GetUserConfigs(kAda), IsEmpty());
  assign(kAda, 1);
  assign(kBo, 1);
  // Saving replaces the login's earlier roles: role 2 went when role 1 was assigned, so one row is
  // left.
  EXPECT_EQ(LoginRoleMap::GetLoginRoleMapByLoginId(kAda).size(), 1u);
  EXPECT_EQ(Config::GetUserConfigs(kAda).size(), 3u);

  // Enables bo and disables every other login. Ada still holds role 1 but must no longer be
  // listed.
  db->Update("update system.logins set isenabled = loginname = 'bo'");
  const auto editors = LoginRoleMap::GetUsersByRoleId("1");
  ASSERT_EQ(editors.size(), 1u);
  EXPECT_EQ(editors[0].loginName, "bo");
  EXPECT_THAT(LoginRoleMap::GetUsersByRoleId(""), IsEmpty());
  EXPECT_THROW(LoginRoleMap::GetUsersByRoleId("1 or true"), FormatError);

  EXPECT_TRUE(Visibility::DeleteRelantionship(level));
  EXPECT_THAT(Config::GetUserConfigs(kAda), IsEmpty());
  db->Update("drop table system.configpermission cascade");
  EXPECT_FALSE(Visibility::DeleteRelantionship(level));
}

}  // namespace
}  // namespace pelluna::cms
