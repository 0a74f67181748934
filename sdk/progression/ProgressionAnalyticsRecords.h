/*
 * Declares the values progression events carry and their text form.
 */
#pragma once

#include <string>

namespace sdk {

// The order of enumerators here and in the enums below is the index into the name tables: insert
// or reorder one only together with its table and size.
enum class ProgressionStatus { Start, Complete, Fail };
enum class GameAdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class GameAdType { Interstitial, RewardedVideo, Banner };
enum class NoAdReason { Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
enum class ResourceFlow { Source, Sink };

void AppendArg(std::string& out, ProgressionStatus status);
void AppendArg(std::string& out, GameAdAction action);
void AppendArg(std::string& out, GameAdType type);
void AppendArg(std::string& out, NoAdReason reason);
void AppendArg(std::string& out, ResourceFlow flow);

}  // namespace sdk
