/*
 * Lookups over kWindowNames: the whole list, and a caption found by exact registry name.
 */
#include "shell/window_list.h"

namespace shell {

std::span<const WindowName> WindowNames() { return kWindowNames; }

QString WindowCaption(const QString &name) {
  for (const WindowName &w : kWindowNames)
    if (name == QLatin1String(w.name)) return QString::fromLatin1(w.caption);
  return {};
}

}  // namespace shell
