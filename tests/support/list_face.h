// The face of a drop-down list as the screen shows it: the list grabbed as it draws itself, and
// the colour most of the pixels within its outline have (the face, around its text and arrow).
#pragma once

#include <QColor>
#include <QComboBox>
#include <QImage>

#include <map>

namespace wtest {

struct ListFace {
  QColor colour;  // the commonest colour within the outline
  double share;   // of the pixels within the outline
};

inline ListFace ListFaceOf(QComboBox &list) {
  const QImage image = list.grab().toImage();
  const int edge = static_cast<int>(image.devicePixelRatio() + 0.5);
  std::map<QRgb, int> counts;
  int all = 0;
  for (int y = edge; y < image.height() - edge; ++y)
    for (int x = edge; x < image.width() - edge; ++x, ++all)
      ++counts[image.pixel(x, y) | 0xFF000000u];
  ListFace face{QColor(), 0};
  for (const auto &[rgb, n] : counts)
    if (n > face.share) face = {QColor(rgb), double(n)};
  if (all) face.share /= all;
  return face;
}

}  // namespace wtest
