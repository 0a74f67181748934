#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Facts about the running application, and the request to quit.
//
// Construction: Application({version, productName, identifier, platform}). The runtime owns one and sets the
// quit handler to its quit sequence.
class Application {
 public:
  struct Facts {
    std::string Version;  // e.g. "1.4.2"
    std::string ProductName;
    std::string Identifier;  // the store identifier, e.g. "com.example.game"
    // The platform the game presents itself as (ad unit ids and analytics depend on it).
    std::string Platform = kAndroid;
  };

  static constexpr const char* kAndroid = "Android";

  explicit Application(Facts facts) : _facts(std::move(facts)) {}

  const std::string& Version() const { return _facts.Version; }
  const std::string& ProductName() const { return _facts.ProductName; }
  const std::string& Identifier() const { return _facts.Identifier; }
  const std::string& Platform() const { return _facts.Platform; }

  // Records the request and runs the quit handler, once: a second Quit() does nothing.
  void Quit();
  bool QuitRequested() const { return _quitRequested; }
  void SetQuitHandler(std::function<void()> handler) { _quitHandler = std::move(handler); }

  // Asks the system to open a web address. The headless engine has no browser: it records the
  // address, in call order.
  void OpenURL(std::string url) { _openedUrls.push_back(std::move(url)); }
  const std::vector<std::string>& OpenedURLs() const { return _openedUrls; }

 private:
  Facts _facts;
  std::function<void()> _quitHandler;
  bool _quitRequested = false;
  std::vector<std::string> _openedUrls;
};

}  // namespace engine
