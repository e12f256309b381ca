// The texts of the tool tips, each kept for the run.
#include "platform/input/tips.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace platform {

const char *KeptText(std::string text) {
  static std::mutex guard;
  static std::set<std::string> texts;  // a set's elements never move
  const std::lock_guard<std::mutex> lock(guard);
  return texts.insert(std::move(text)).first->c_str();
}

}  // namespace platform
