// Makes a form's components from its description.
#include "FormDescription.h"

#include "Forms.h"
#include "ImgList.h"

namespace {

void Build(TForm& form, const TLabelDescription& d)
{
    auto* label = new TLabel(&form);
    label->SetName(d.Name);
    label->SetParent(&form);
    label->SetAutoSize(d.AutoSize);
    label->SetBounds(d.Left, d.Top, d.Width, d.Height);
    label->SetFont(d.Font);
    label->SetAlignment(d.Alignment);
    label->SetCaption(d.Caption);
    label->SetCursor(d.Cursor);
    label->SetHint(d.Hint);
    label->SetShowHint(d.ShowHint);
    // Handler binds the method to this form; a description without one leaves OnClick empty
    // instead of holding a call through a null method.
    label->OnClick = form.Handler(d.OnClick);
}

void Build(TForm& form, const TImageListDescription& d)
{
    auto* list = new TImageList(&form, d.Width, d.Height);
    list->SetName(d.Name);
    list->AddDrawn(d.Count, d.Draw);
}

} // namespace

void BuildComponents(TForm& form, const TFormDescription& description)
{
    // Components are made in the order listed. The type held picks the overload of Build, so a
    // type added to TComponentDescription needs an overload of its own.
    for (const auto& component : description.Components)
        std::visit([&form](const auto& d) { Build(form, d); }, component);
}
