#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace Velmorant::Core {

// The development error reporter: in development builds every new call stack that reaches the app's
// log hook is posted to a team-chat channel as a headline message, a thread reply with the device
// and the stack, and a screenshot in the same thread. Release builds send nothing.
//
// The chat service's base address, bot token and channel and user ids are build settings; an
// address that is not https is refused with a warning. Every post has its own time-out. The
// reporter's own failures are warnings, so they never come back through the log hook, and no line
// it writes shows the token.
class TeamChatLogger {
 public:
  static constexpr const char* kPostMessagePath = "/api/chat.postMessage";
  static constexpr const char* kFilesUploadPath = "/api/files.upload";
  static constexpr const char* kScreenShotFile = "screen_shot.png";
  static constexpr int32_t kPostTimeOutSeconds = 15;
  static constexpr float kScreenShotWaitSeconds = 2.0f;

  // One attachment of a message: "color", "title" and "text", in this order.
  struct Attachment {
    std::string color;
    std::string title;
    std::string text;
  };

  TeamChatLogger() = delete;

  // Once per run: builds the device records.
  static void Init();
  static bool IsInited();
  // Starts a report on the app object unless this is a release build or the stack was reported.
  static void Send(const std::string& condition, const std::string& stackTrace);

  static const std::string& ChatChannelId();
  static const std::string& ChatUserId();
  static const std::vector<Attachment>& AdditionalDatas();

 private:
  static engine::Routine Co_Send(std::string condition, std::string stackTrace);
};

}  // namespace Velmorant::Core
