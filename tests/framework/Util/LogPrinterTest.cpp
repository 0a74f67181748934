/*
 * Checks the exact text that class and function log printers write, and when they stay silent. A
 * class printer hands out function printers by name, and both kinds put class and function names
 * in front of the message before it reaches the runtime's captured log. The tests compare whole
 * lines, so a change to a separator or space shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Util/FuncLogPrinter.h"
#include "framework/Util/LogClassPrinter.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Util::FuncLogPrinter;
using Velmorant::Util::LogClassPrinter;

class LogPrinterTest : public engine::testing::RuntimeTest {
 protected:
  LogClassPrinter printer{"AdsHelper.Interstitial", "ff6347"};
};

TEST_F(LogPrinterTest, StepKindsWriteTheExactLines) {
  // The class name and function name are joined into the bracketed prefix. A step kind given empty
  // text, as in Stop(""), drops its " | " separator as well.
  FuncLogPrinter& show = printer.GetFuncPrinter("Show");
  show.Begin("placement: play_is");
  show.End();
  show.Stop("");
  show.Proc("step");
  show.Call("AdManager.Show", "ok");
  show.Callback("OnClosed", "done");
  show.Callback("OnClosed");
  show.Log("plain");
  EXPECT_EQ(log.Messages(engine::LogLevel::Info),
            (std::vector<std::string>{
                "[Velmorant.AdsHelper.Interstitial.Show] BEGIN | placement: play_is",
                "[Velmorant.AdsHelper.Interstitial.Show] END",
                "[Velmorant.AdsHelper.Interstitial.Show] STOP",
                "[Velmorant.AdsHelper.Interstitial.Show] PROC | step",
                "[Velmorant.AdsHelper.Interstitial.Show] CALL | AdManager.Show | ok",
                "[Velmorant.AdsHelper.Interstitial.Show] CALLBACK | OnClosed | done",
                "[Velmorant.AdsHelper.Interstitial.Show] CALLBACK | OnClosed",
                "[Velmorant.AdsHelper.Interstitial.Show] plain",
            }));

  show.Warning("careful");
  show.Error("broken");
  // Error has no step word, so an empty message still leaves the space after the bracket.
  printer.Error("Load", "");
  EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
            std::vector<std::string>{"[Velmorant.AdsHelper.Interstitial.Show] careful"});
  EXPECT_EQ(log.Messages(engine::LogLevel::Error), (std::vector<std::string>{
                                                       "[Velmorant.AdsHelper.Interstitial.Show] broken",
                                                       "[Velmorant.AdsHelper.Interstitial.Load] ",
                                                   }));
}

TEST_F(LogPrinterTest, FunctionPrintersAreKeptAndSilencedWithTheirClass) {
  FuncLogPrinter& first = printer.GetFuncPrinter("Show");
  // Asking for the same name again gives the same object, and the reference must stay usable after
  // another printer is made, because it is called again below.
  EXPECT_EQ(&first, &printer.GetFuncPrinter("Show"));
  EXPECT_NE(&first, &printer.GetFuncPrinter("Hide"));

  // The switch belongs to the class printer, yet it also silences function printers fetched
  // earlier, errors included.
  printer.SetEnable(false);
  first.Begin();
  printer.GetFuncPrinter("Hide").Error("x");
  printer.Log("Show", "x");
  EXPECT_TRUE(log.Entries().empty());

  // A function printer without a class printer writes nothing and must not dereference the null.
  FuncLogPrinter orphan(nullptr, "Show");
  orphan.Begin("x");
  orphan.Error("x");
  EXPECT_TRUE(log.Entries().empty());
}

// A hash is added when absent and not doubled when present; an empty colour stays empty.
TEST(LogClassPrinterTest, ColourIsStoredWithOneLeadingHash) {
  EXPECT_EQ(LogClassPrinter("A", "ff6347").ColorHex(), "#ff6347");
  EXPECT_EQ(LogClassPrinter("A", "#77aaff").ColorHex(), "#77aaff");
  EXPECT_EQ(LogClassPrinter("A", "").ColorHex(), "");
}

}  // namespace
