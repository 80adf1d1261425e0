#pragma once

#include <string>

#include "engine/Graphic.h"

namespace engine {

/// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A label: UTF-8 text drawn in its rectangle at a pixel size (canvas units), wrapped to the width.
class Text : public Graphic {
  public:
    Kind kind() const override { return Kind::Text; }
    enum class FontStyle { Normal, Bold };

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// Canvas units (pixels of the reference resolution on a scaled canvas).
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }

  private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    FontStyle fontStyle_ = FontStyle::Normal;
};

}  // namespace engine
