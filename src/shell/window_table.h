// What a part of the window table holds (shell/window_parts.h): the registrations of its window
// classes under their registry names, and the typed links its windows take part in.
#pragma once

#include "platform/window/form.h"
#include "platform/window/links.h"
#include "shell/window_parts.h"

#include <span>
#include <vector>

namespace places {
class PlaceTarget;
}
namespace sight {
class MeridianDiagramSource;
}

namespace shell {

// A window class's registration under its registry name (F::kName).
struct Registration {
  const char *name;
  void (*registerClass)();
};

template <class F>
void Register() {
  platform::RegisterForm<F>();
}

template <class F>
constexpr Registration Registered() {
  return {F::kName, &Register<F>};
}

// The links whose receivers are windows of several libraries: each part adds its own receivers,
// the parts in the order of LinkedWindows(), and the table sets them once all have.
struct SharedLinks {
  std::vector<platform::Link<places::PlaceTarget>> placeTargets;
  std::vector<platform::Link<sight::MeridianDiagramSource>> diagramSources;
};

struct WindowPart {
  std::span<const Registration> classes;
  // Adds the part's receivers to the shared links and sets the links between its own windows.
  void (*link)(SharedLinks &shared);
};

}  // namespace shell
