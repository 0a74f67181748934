/*
 * Runs EventLog on real files in a temporary folder, checking the returned flag and the exact text
 * written.
 */
#include "sdk/core/EventLog.h"

#include <gtest/gtest.h>

#include "tests/sdk/TempFolder.h"

namespace sdk {
namespace {

TEST(EventLogTest, AppendsOneWholeLinePerCallAndCreatesTheFolder) {
  testing::TempFolder folder;
  auto path = folder.Path() / "logs" / "services.log";
  // Both logs append to one path, so the name before the dot tells their lines apart.
  EventLog ads(path, "ads");
  EventLog social(path, "social");

  EXPECT_TRUE(ads.Record("LoadInterstitial", "unit"));
  EXPECT_TRUE(social.Record("Init"));
  // The newline is written as an escape, which keeps the call on one line.
  EXPECT_TRUE(ads.Record("LogCrash", "two\nlines"));

  EXPECT_EQ(testing::ReadFile(path),
            "ads.LoadInterstitial(\"unit\")\nsocial.Init()\nads.LogCrash(\"two\\nlines\")\n");
}

TEST(EventLogTest, AFailedWriteIsReportedNotHidden) {
  testing::TempFolder folder;
  EventLog log(folder.Path(), "ads");  // a folder cannot be appended to
  EXPECT_FALSE(log.Record("Initialize"));
  EXPECT_NE(log.LastError().find(folder.Path().string()), std::string::npos);
}

}  // namespace
}  // namespace sdk
