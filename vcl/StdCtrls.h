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
    // With AutoSize the label takes the size of its text.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);

private:
    void Changed();

    String FCaption;
    TFont FFont;
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
};
