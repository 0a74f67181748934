/*
 * Turns each step of an ad's life into one call of the same step on the delegator's handlers. A
 * method wraps its arguments in a lambda and gives it to the base class's Forward, which supplies
 * the handler. No order or argument is checked here, so callers keep the steps in sequence
 * themselves. Failure overloads taking separate values pack them into an ErrorInfo first, so
 * handlers see one form of failure.
 */
#include "framework/LaunchOps/Analytics/AdsEventDelegator.h"

namespace Velmorant::LaunchOps {

// The lambda holds its arguments by reference, like those below, so it must not be kept for use
// after the method has returned.
void AdsEventDelegator::Prompt(const std::string& placement) {
  Forward([&](IAdsEventHandler& handler) { handler.Prompt(placement); });
}
void AdsEventDelegator::Load(const std::string& placement) {
  Forward([&](IAdsEventHandler& handler) { handler.Load(placement); });
}
void AdsEventDelegator::FailedToLoad(const std::string& placement, const ErrorInfo& error) {
  Forward([&](IAdsEventHandler& handler) { handler.FailedToLoad(placement, error); });
}
// Goes through the virtual ErrorInfo overload instead of Forward, so a subclass overriding that
// overload also receives failures reported through this one.
void AdsEventDelegator::FailedToLoad(const std::string& placement, EErrorFromType fromType, int32_t errorCode,
                                     const std::string& errorStr) {
  FailedToLoad(placement, ErrorInfo(fromType, errorCode, errorStr));
}
void AdsEventDelegator::Loaded(const std::string& placement) {
  Forward([&](IAdsEventHandler& handler) { handler.Loaded(placement); });
}
void AdsEventDelegator::Start(const std::string& placement) {
  Forward([&](IAdsEventHandler& handler) { handler.Start(placement); });
}
void AdsEventDelegator::FailedToStart(const std::string& placement, const ErrorInfo& error) {
  Forward([&](IAdsEventHandler& handler) { handler.FailedToStart(placement, error); });
}
// Start failures have no text parameter here: code 3 reaches the handlers as the given type, 3 and
// an empty text.
void AdsEventDelegator::FailedToStart(const std::string& placement, EErrorFromType fromType,
                                      int32_t errorCode) {
  FailedToStart(placement, ErrorInfo(fromType, errorCode, {}));
}
void AdsEventDelegator::Show(const std::string& placement) {
  Forward([&](IAdsEventHandler& handler) { handler.Show(placement); });
}
void AdsEventDelegator::FailedToShow(const std::string& placement, const ErrorInfo& error) {
  Forward([&](IAdsEventHandler& handler) { handler.FailedToShow(placement, error); });
}
void AdsEventDelegator::FailedToShow(const std::string& placement, EErrorFromType fromType, int32_t errorCode,
                                     const std::string& errorStr) {
  FailedToShow(placement, ErrorInfo(fromType, errorCode, errorStr));
}
void AdsEventDelegator::Complete(const std::string& placement) {
  Forward([&](IAdsEventHandler& handler) { handler.Complete(placement); });
}
void AdsEventDelegator::FailedToComplete(const std::string& placement, const ErrorInfo& error) {
  Forward([&](IAdsEventHandler& handler) { handler.FailedToComplete(placement, error); });
}
void AdsEventDelegator::FailedToComplete(const std::string& placement, EErrorFromType fromType,
                                         int32_t errorCode, const std::string& errorStr) {
  FailedToComplete(placement, ErrorInfo(fromType, errorCode, errorStr));
}
// Clicks and paid revenue are identified by ad unit id, where the other steps carry a placement.
void AdsEventDelegator::Click(const std::string& adUnitId) {
  Forward([&](IAdsEventHandler& handler) { handler.Click(adUnitId); });
}
void AdsEventDelegator::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
  Forward([&](IAdsEventHandler& handler) { handler.RevenuePaid(adUnitId, info); });
}

}  // namespace Velmorant::LaunchOps
