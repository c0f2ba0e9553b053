// Pictures from the program's resources through WIC: a decoder over the
// resource's bytes where they lie, a format converter to 32-bit BGRA, and a
// scaler for icons.
#include "Win32Pictures.h"

#include <cstring>

namespace vcl::win32 {
namespace {

std::vector<std::uint32_t> CopyOut(IWICBitmapSource& source, UINT width, UINT height)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const UINT stride = width * 4;
    if (FAILED(source.CopyPixels(nullptr, stride, stride * height, reinterpret_cast<BYTE*>(pixels.data()))))
        pixels.clear();
    return pixels;
}

// A 32-bit icon of straight-alpha BGRA pixels, rows from the top.
OwnedIcon IconOf(const std::vector<std::uint32_t>& bgra, int side)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = side;
    info.bmiHeader.biHeight = -side;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    OwnedBitmap colour(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // The alpha decides; the mask only has to be there.
    OwnedBitmap mask(CreateBitmap(side, side, 1, 1, nullptr));
    if (!colour || !mask)
        return {};
    std::memcpy(bits, bgra.data(), bgra.size() * sizeof(bgra[0]));
    ICONINFO parts{TRUE, 0, 0, mask.get(), colour.get()};
    return OwnedIcon(CreateIconIndirect(&parts));
}

} // namespace

Pictures::Pictures()
{
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(FFactory.Receive()));
}

ComRef<IWICBitmapSource> Pictures::Decode(const platform::Text& name)
{
    ComRef<IWICBitmapSource> none;
    const HRSRC found = FindResourceW(nullptr, Wide(name), RT_RCDATA);
    const HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    auto* bytes = static_cast<BYTE*>(loaded ? LockResource(loaded) : nullptr);
    if (!bytes || !FFactory)
        return none;
    ComRef<IWICStream> stream;
    ComRef<IWICBitmapDecoder> decoder;
    ComRef<IWICBitmapFrameDecode> frame;
    ComRef<IWICBitmapSource> converted;
    if (FAILED(FFactory->CreateStream(stream.Receive()))
        || FAILED(stream->InitializeFromMemory(bytes, SizeofResource(nullptr, found)))
        || FAILED(FFactory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                    decoder.Receive()))
        || FAILED(decoder->GetFrame(0, frame.Receive()))
        || FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), converted.Receive())))
        return none;
    return converted;
}

platform::Pixels Pictures::Read(const platform::Text& name)
{
    const ComRef<IWICBitmapSource> source = Decode(name);
    UINT width = 0, height = 0;
    if (!source || FAILED(source->GetSize(&width, &height)))
        return {};
    // Little-endian BGRA is 0xAARRGGBB.
    platform::Pixels pixels{static_cast<int>(width), static_cast<int>(height), CopyOut(*source.Get(), width, height)};
    if (pixels.argb.empty())
        return {};
    return pixels;
}

OwnedIcon Pictures::Icon(const platform::Text& name, int side)
{
    if (auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), Wide(name), IMAGE_ICON, side, side, 0)))
        return OwnedIcon(icon);
    const ComRef<IWICBitmapSource> source = Decode(name);
    // Scaled with premultiplied alpha, so that no colour of a clear pixel
    // bleeds into the edge, then back to the straight alpha icons hold.
    ComRef<IWICBitmapSource> premultiplied;
    ComRef<IWICBitmapScaler> scaler;
    ComRef<IWICBitmapSource> straight;
    if (!source || FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppPBGRA, source.Get(), premultiplied.Receive()))
        || FAILED(FFactory->CreateBitmapScaler(scaler.Receive()))
        || FAILED(scaler->Initialize(premultiplied.Get(), static_cast<UINT>(side), static_cast<UINT>(side),
                                     WICBitmapInterpolationModeFant))
        || FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, scaler.Get(), straight.Receive())))
        return {};
    const std::vector<std::uint32_t> pixels = CopyOut(*straight.Get(), static_cast<UINT>(side), static_cast<UINT>(side));
    return pixels.empty() ? OwnedIcon() : IconOf(pixels, side);
}

} // namespace vcl::win32
