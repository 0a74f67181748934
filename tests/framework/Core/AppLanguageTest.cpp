/*
 * Checks that the app reads its language from the preferences once, then keeps it in memory, and
 * that setting another language stores it and raises a change mark. The key qr_l holds the
 * language code and qr_cl the mark.
 */
#include "framework/Core/App.h"

#include <gtest/gtest.h>

#include "tests/support/RuntimeTest.h"

namespace {

using engine::SystemLanguage;
using Velmorant::Core::App;

class AppLanguageTest : public engine::testing::RuntimeTest {};

TEST(AppLanguageFirstReadTest, TakesTheStoredLanguageAndKeepsIt) {
  struct Case {
    std::optional<int32_t> stored;
    SystemLanguage read;
  };
  for (const Case& c : {Case{std::nullopt, SystemLanguage::English}, Case{23, SystemLanguage::Korean},
                        Case{999, SystemLanguage::English}, Case{2, SystemLanguage::English}}) {
    engine::Runtime fresh;
    if (c.stored) fresh.Preferences().SetInt("qr_l", *c.stored);
    EXPECT_EQ(App::Language(), c.read) << c.stored.value_or(-1);
    // Changes the store behind the app's back; a second read from it would now give Japanese,
    // which is stored as 22.
    fresh.Preferences().SetInt("qr_l", 22);
    EXPECT_EQ(App::Language(), c.read) << "kept after the first read";
  }
}

TEST_F(AppLanguageTest, SettingAnotherLanguageStoresItAndMarksTheChange) {
  // English is already current when nothing is stored, so this counts as no change and writes
  // nothing.
  App::SetLanguage(SystemLanguage::English);
  EXPECT_FALSE(runtime.Preferences().HasKey("qr_l"));
  EXPECT_FALSE(App::IsChangedLanguage());

  App::SetLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(App::Language(), SystemLanguage::Japanese);
  EXPECT_EQ(runtime.Preferences().GetInt("qr_l"), 22);
  EXPECT_TRUE(App::IsChangedLanguage());

  App::SetIsChangedLanguage(false);
  EXPECT_EQ(runtime.Preferences().GetInt("qr_cl", -1), 0);
  EXPECT_FALSE(App::IsChangedLanguage());
}

}  // namespace
