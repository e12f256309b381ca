// Option buttons whose long caption wraps onto further lines within the button's width.
#pragma once

#include <QRadioButton>

namespace platform {

// Where the indicator stands and how far the caption keeps from it.
enum class WrapLook {
  FirstLine,  // centred on the caption's first line, the style's label spacing after it
  Top,        // at the button's top edge, four pixels after it (captions set side by side)
};

// An option button whose caption wraps within its width; a click anywhere in its rectangle
// chooses it, as the other options of the windows answer.
class WrappingOption : public QRadioButton {
  Q_OBJECT

 public:
  WrappingOption(const QString &caption, QWidget *parent, WrapLook look = WrapLook::FirstLine);

  // The height, in pixels, its caption takes when the option is `width` pixels wide.
  int CaptionHeight(int width) const;

 protected:
  void paintEvent(QPaintEvent *event) override;
  bool hitButton(const QPoint &pos) const override;

 private:
  int IndicatorSize() const;
  // Pixels from the left edge to the caption.
  int CaptionLeft() const;

  WrapLook look_;
};

}  // namespace platform
