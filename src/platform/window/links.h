// Typed links between windows: a window hands a value on to the windows that take it through an
// interface of theirs (a place to every places::PlaceTarget, a reduction's figure from every
// sight::MeridianDiagramSource) without knowing those windows or their names.
//
// The shell, which knows every window, links each receiving window under the interface it
// takes, in the order the receivers are served; the compiler checks that the window (or its
// lasting data) derives from the interface:
//   platform::SetLinks<places::PlaceTarget>({&platform::WindowLink<places::PlaceTarget, Form1>,
//                                            &platform::WindowLink<places::PlaceTarget, Form5>});
// The window that hands the value on reaches the receivers by the interface alone:
//   platform::ForEachLinked<places::PlaceTarget>([&](places::PlaceTarget &t) { ... });
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/window/form.h"

namespace platform {

// How a receiver is reached: the interface of a window, or of its lasting data.
template <class I>
using Link = I *(*)();

// The window F itself, opened hidden when it is closed (its load step runs as at any opening).
template <class I, class F>
I *WindowLink() {
  static_assert(std::is_base_of_v<I, F>, "the window takes what the link hands on");
  return &Open<F>();
}

// The window F while it is open; a closed window is neither reached nor opened.
template <class I, class F>
I *OpenWindowLink() {
  static_assert(std::is_base_of_v<I, F>, "the window takes what the link hands on");
  return IfOpen<F>();
}

// The lasting data of window F, created when needed; the window is not opened.
template <class I, class F>
I *DataLink() {
  static_assert(std::is_base_of_v<I, typename F::Data>,
                "the window's lasting data takes what the link hands on");
  return &Data<F>();
}

namespace detail {
template <class I>
std::vector<Link<I>> &links() {
  static std::vector<Link<I>> l;
  return l;
}
}  // namespace detail

// The receivers of interface I, in the order they are served (replacing any earlier ones).
template <class I>
void SetLinks(std::vector<Link<I>> links) {
  detail::links<I>() = std::move(links);
}

template <class I>
std::vector<Link<I>> Links() {
  return detail::links<I>();
}

// Each receiver of I in turn, reached only when its turn comes (a window is opened then); a
// receiver not reached (a closed window linked while open) is passed over.
template <class I, class Fn>
void ForEachLinked(Fn &&fn) {
  for (Link<I> link : Links<I>())
    if (I *receiver = link()) fn(*receiver);
}

// Every receiver of I that is reached, in order.
template <class I>
std::vector<I *> Linked() {
  std::vector<I *> out;
  for (Link<I> link : Links<I>())
    if (I *receiver = link()) out.push_back(receiver);
  return out;
}

}  // namespace platform
