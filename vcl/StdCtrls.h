// TLabel: a line of text on its parent's background.
#pragma once

#include "Controls.h"
#include "Graphics.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    ~TLabel() override;

    const String& Caption() const { return FCaption; }
    // The new text shows at the next repaint.
    void SetCaption(String caption);

    const TFont& Font() const { return FFont; }
    void SetFont(TFont font);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    // With AutoSize the label takes the size of its text. While its window
    // is being built and not yet shown, it keeps the size it was given and
    // takes the text's size when the window is first shown.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);

    void Paint(vcl::platform::Painter& painter) override;
    void BeforeShow() override;

private:
    void Changed();

    String FCaption;
    TFont FFont;
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    bool FShown = false;
};
