// TImageList: pictures cut from a grid in the program's resources.
#include "ImgList.h"

#include "Platform.h"

#include <algorithm>

TImageList::TImageList(TComponent* owner, int width, int height)
    : TComponent(owner), FWidth(width), FHeight(height)
{
}

TImageList::~TImageList() = default;

void TImageList::AddGrid(const String& resource)
{
    const vcl::platform::Pixels grid = vcl::platform::Current().ReadPicture(resource);
    if (grid.Empty() || grid.width < FWidth || grid.height < FHeight)
        throw Exception(u"Cannot read the pictures " + resource);
    const int perRow = grid.width / FWidth;
    const int rows = grid.height / FHeight;
    for (int i = 0; i < perRow * rows; ++i) {
        auto picture = std::make_unique<TBitmap>();
        picture->SetSize(FWidth, FHeight);
        const int left = (i % perRow) * FWidth, top = (i / perRow) * FHeight;
        for (int y = 0; y < FHeight; ++y) {
            const std::uint32_t* from = grid.argb.data() + static_cast<std::size_t>(top + y) * static_cast<std::size_t>(grid.width) + left;
            // The pictures are opaque, whatever the file says.
            std::transform(from, from + FWidth, picture->ScanLine(y), [](std::uint32_t p) { return p | 0xFF000000u; });
        }
        FPictures.push_back(std::move(picture));
    }
}

bool TImageList::GetBitmap(int index, TBitmap* bitmap) const
{
    if (!bitmap || index < 0 || index >= Count())
        return false;
    bitmap->SetSize(FWidth, FHeight);
    const TBitmap& picture = *FPictures[static_cast<std::size_t>(index)];
    std::copy(picture.ScanLine(0), picture.ScanLine(0) + FWidth * FHeight, bitmap->ScanLine(0));
    return true;
}
