/*
 * Turns an error into up to three chat posts. Send filters first: it drops release builds, stacks
 * already reported and addresses that are not https, then starts Co_Send on the app object.
 * Co_Send posts the headline, the reply and the screenshot strictly in turn, since the later posts
 * need a thread id taken from an earlier answer, and a failed step ends the report with a warning.
 * The reported hashes and device records live in the runtime's statics and are shared by all
 * reports.
 */
#include "framework/Core/TeamChatLogger.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/services/encoding/StableHash.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"
#include "framework/Core/AppPorts.h"
#include "sdk/capture/PngCodec.h"
#include "sdk/http/HttpForm.h"
#include "sdk/http/HttpRequest.h"

namespace Velmorant::Core {

namespace {

using BuildTools::BuildSetting;

// reportedHashes gains one entry per new call stack and is not cleared here, so a stack is
// reported at most once while this state lives.
struct TeamChatState {
  bool isInited = false;
  std::vector<int32_t> reportedHashes;
  std::vector<TeamChatLogger::Attachment> additionalDatas;
};

TeamChatState& State() {
  return engine::Runtime::Current().Statics<TeamChatState>();
}

engine::Log& Logger() {
  return engine::Runtime::Current().GetLog();
}

void Info(const std::string& text) {
  Logger().Info("[Velmorant.TeamChatLogger.Co_Send] " + text);
}

// Failures of the reporter are warnings: an error would come back through the log hook.
void Warn(const std::string& text) {
  Logger().Warning("[Velmorant.TeamChatLogger.Co_Send] " + text);
}

// ordered_json keeps the members in the order they are added; plain json would sort them by name.
nlohmann::ordered_json ToJson(const std::vector<TeamChatLogger::Attachment>& attachments) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const TeamChatLogger::Attachment& a : attachments) {
    nlohmann::ordered_json record;
    record["color"] = a.color;
    record["title"] = a.title;
    record["text"] = a.text;
    array.push_back(std::move(record));
  }
  return array;
}

// Every form ends with these.
void AppendSignature(sdk::HttpForm& form) {
  form.Fields.emplace_back("icon_emoji", ":" + BuildSetting::CODE() + ":");
  form.Fields.emplace_back("username", engine::Runtime::Current().App().ProductName());
}

bool IsHttps(const std::string& address) {
  return address.rfind("https://", 0) == 0 && address.size() > 8;
}

std::shared_ptr<const sdk::HttpRequest> Post(const char* path, sdk::HttpForm form) {
  return AppPorts::Http().PostForm(BuildSetting::CHAT_BASE_ADDRESS() + path, std::move(form),
                                   std::chrono::seconds(TeamChatLogger::kPostTimeOutSeconds));
}

// An answer with an error or an empty body fails the post: one warning naming `what`.
bool Sent(const sdk::HttpRequest& request, const std::string& what) {
  if (!request.HasError() && !request.Body().empty()) return true;
  Warn("Stop. the " + what +
       " failed: " + (request.HasError() ? request.Error() : std::string("empty answer")));
  return false;
}

// The lambda holds its own shared_ptr, so the request lives at least as long as the wait that
// polls it.
engine::WaitUntil Done(const std::shared_ptr<const sdk::HttpRequest>& request) {
  return engine::WaitUntil([request] { return request->IsDone(); });
}

// The whole file, or none; read without the engine's file errors, which would reach the log hook.
std::optional<std::vector<uint8_t>> ReadQuietly(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // The extra parentheses keep this from being read as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

// The answer's "ts" member, or none when the answer is not a JSON object holding a text "ts".
std::optional<std::string> ThreadId(const sdk::HttpRequest& request) {
  // With exceptions turned off, a malformed body parses to a discarded value, which is not an
  // object and so ends in nullopt.
  const nlohmann::json answer = nlohmann::json::parse(request.Body(), nullptr, false);
  if (!answer.is_object()) return std::nullopt;
  const auto ts = answer.find("ts");
  if (ts == answer.end() || !ts->is_string()) return std::nullopt;
  return ts->get<std::string>();
}

}  // namespace

bool TeamChatLogger::IsInited() {
  return State().isInited;
}

const std::string& TeamChatLogger::ChatChannelId() {
  return BuildSetting::CHAT_CHANNEL();
}

const std::string& TeamChatLogger::ChatUserId() {
  return BuildSetting::DEVELOPER_ID();
}

const std::vector<TeamChatLogger::Attachment>& TeamChatLogger::AdditionalDatas() {
  return State().additionalDatas;
}

// Later calls return at once, so the device is read a single time and the records stay as first
// built.
void TeamChatLogger::Init() {
  TeamChatState& state = State();
  if (state.isInited) return;
  state.isInited = true;
  const sdk::DeviceInfo device = AppPorts::Device().Read();
  state.additionalDatas = {
      {"5040ff", "Device Name", "- " + device.DeviceName},
      {"5040ff", "Device Model", "- " + device.DeviceModel},
      {"5040ff", "Operating System", "- " + device.OperatingSystem},
  };
}

void TeamChatLogger::Send(const std::string& condition, const std::string& stackTrace) {
  if (!BuildSetting::IS_DEV()) return;
  Init();
  // The hash covers the stack alone: the same stack with another message counts as already
  // reported.
  const int32_t hash = engine::StableStringHash(stackTrace);
  std::vector<int32_t>& reported = State().reportedHashes;
  if (std::find(reported.begin(), reported.end(), hash) != reported.end()) return;
  // Recorded before the checks below and before any post, so a stack whose report is refused or
  // fails is not tried again.
  reported.push_back(hash);
  if (!IsHttps(BuildSetting::CHAT_BASE_ADDRESS())) {
    Logger().Warning("[Velmorant.TeamChatLogger.Send] Stop. the chat address is not https; nothing is sent");
    return;
  }
  if (!App::Instance()) {
    Logger().Warning("[Velmorant.TeamChatLogger.Send] Stop. no app object to run the report");
    return;
  }
  App::StartRoutine(Co_Send(condition, stackTrace));
}

// Both texts are taken by value: the coroutine runs on after Send has returned, when the caller's
// strings may be gone.
engine::Routine TeamChatLogger::Co_Send(std::string condition, std::string stackTrace) {
  Info("Begin");
  const std::string& token = BuildSetting::CHAT_BOT_TOKEN();
  const std::string& channel = ChatChannelId();
  engine::Runtime& runtime = engine::Runtime::Current();

  // 1. The headline message.
  sdk::HttpForm headline;
  std::string text = "`이슈 발생!`";
  if (BuildSetting::IS_DeployAll()) text += "  `Deploy-All`";
  text += "  Android  v" + runtime.App().Version() + "  " + runtime.App().ProductName() + "\n<@" +
          ChatUserId() + ">";
  headline.Fields = {{"token", token}, {"channel", channel}, {"text", text}};
  // The attachments travel as JSON text inside one form field, so the array is dumped to a string.
  headline.Fields.emplace_back("attachments", ToJson({{"ff5040", "Exception type", condition}}).dump());
  AppendSignature(headline);
  std::shared_ptr<const sdk::HttpRequest> request = Post(kPostMessagePath, std::move(headline));
  co_await Done(request);
  if (!Sent(*request, "main message")) co_return;
  Info("Proc. main message sent");
  // The headline's id ties the reply to it through thread_ts; without it the reply would have no
  // thread to go to.
  std::optional<std::string> threadId = ThreadId(*request);
  if (!threadId) {
    Warn("Stop. the thread id of the main message is unreadable");
    co_return;
  }

  // 2. The thread reply: the device and the call stack.
  std::vector<Attachment> details = State().additionalDatas;
  // details is a copy, so this report's stack stays out of the shared device records.
  details.push_back({"50ff40", "Callstack", stackTrace});
  sdk::HttpForm reply;
  reply.Fields = {{"token", token}, {"thread_ts", *threadId}, {"channel", channel}};
  reply.Fields.emplace_back("attachments", ToJson(details).dump());
  AppendSignature(reply);
  request = Post(kPostMessagePath, std::move(reply));
  co_await Done(request);
  if (!Sent(*request, "thread message")) co_return;
  Info("Proc. thread message sent");
  threadId = ThreadId(*request);
  if (!threadId) {
    Warn("Stop. the thread id of the thread message is unreadable");
    co_return;
  }

  // 3. The screenshot, captured at the end of a frame.
  co_await engine::WaitForEndOfFrame();
  const sdk::Image picture = AppPorts::ScreenCapture().CaptureRgb24();
  co_await engine::WaitForNextFrame();
  co_await engine::WaitForEndOfFrame();
  // The file name is fixed, so each report overwrites the picture of the one before.
  const std::filesystem::path file = runtime.GetFiles().PersistentDataPath() / kScreenShotFile;
  std::string error;
  // A failed write ends the report: an older file must not go out as this report's picture.
  if (!sdk::PngCodec::WriteFile(file, picture, error)) {
    Warn("Stop. no screenshot could be made: " + error);
    co_return;
  }
  co_await engine::WaitForSeconds(kScreenShotWaitSeconds);

  std::optional<std::vector<uint8_t>> bytes = ReadQuietly(file);
  if (!bytes) {
    Warn("Stop. no screenshot could be made");
    co_return;
  }
  sdk::HttpForm upload;
  // This form names its target "channels", where the message forms use "channel".
  upload.Fields = {{"token", token}, {"thread_ts", *threadId}, {"channels", channel}};
  AppendSignature(upload);
  // The buffer is moved into the form, so bytes must not be read after this line. The upload's
  // name, screenshot.png, is independent of the name on disk.
  upload.File = sdk::HttpFileField{"file", std::move(*bytes), "screenshot.png", "image/png"};
  request = Post(kFilesUploadPath, std::move(upload));
  co_await Done(request);
  if (!Sent(*request, "screenshot upload")) co_return;
  Info("End. screenshot uploaded");
}

}  // namespace Velmorant::Core
