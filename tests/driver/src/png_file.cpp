// Writing and reading PNG files through WIC (pixels as 32bppBGR: GDI leaves alpha at 0).
#include "zvtest/png_file.h"

#include <wincodec.h>

#include "zvtest/driver_error.h"
#include "zvtest/test_folder.h"

namespace zvtest {
namespace {

// COM on the calling thread for the duration of one file operation; a thread that already
// chose another apartment model keeps it.
class ComScope {
 public:
  // S_FALSE, for a thread already initialised in this model, also counts as success and needs its
  // own CoUninitialize. A refusal because of another model must not be balanced by one, or it
  // would undo the caller's initialisation.
  ComScope() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
  ~ComScope() {
    if (initialised_) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  bool initialised_;
};

template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() {
    if (object_) object_->Release();
  }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  // Hands out the bare slot for a call that creates an object. Use it only while the pointer is
  // empty: whatever it held would be overwritten without a Release.
  T** put() { return &object_; }
  T* operator->() const { return object_; }
  T* get() const { return object_; }

 private:
  T* object_ = nullptr;
};

void createFactory(ComPtr<IWICImagingFactory>& factory) {
  ZVTEST_CHECK_HR(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory,
                                   reinterpret_cast<void**>(factory.put())));
}

}  // namespace

void writePng(const Image& image, const std::filesystem::path& file) {
  // Declared first so that it is destroyed last: every interface below is released before COM is
  // closed on this thread, also when a check throws.
  ComScope com;
  ComPtr<IWICImagingFactory> factory;
  createFactory(factory);
  ComPtr<IWICStream> stream;
  ZVTEST_CHECK_HR(factory->CreateStream(stream.put()));
  ZVTEST_CHECK_HR(stream->InitializeFromFilename(file.wstring().c_str(), GENERIC_WRITE));
  ComPtr<IWICBitmapEncoder> encoder;
  ZVTEST_CHECK_HR(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put()));
  ZVTEST_CHECK_HR(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache));
  ComPtr<IWICBitmapFrameEncode> frame;
  ZVTEST_CHECK_HR(encoder->CreateNewFrame(frame.put(), nullptr));
  ZVTEST_CHECK_HR(frame->Initialize(nullptr));
  ZVTEST_CHECK_HR(
      frame->SetSize(static_cast<UINT>(image.width()), static_cast<UINT>(image.height())));
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
  // The format goes in as a request and comes back as what the encoder will really take. It must
  // be compared afterwards, because the pixels below are handed over unconverted and another
  // layout would be misread.
  ZVTEST_CHECK_HR(frame->SetPixelFormat(&format));
  if (format != GUID_WICPixelFormat32bppBGR)
    throw DriverError("the PNG encoder does not take 32bppBGR pixels");
  // Four bytes per pixel and no padding between rows: an image 10 wide and 3 high has a stride of
  // 40 and a buffer of 120 bytes.
  UINT stride = static_cast<UINT>(image.width()) * 4;
  // The interface asks for a non-const pointer although it only reads the pixels, hence the cast.
  ZVTEST_CHECK_HR(frame->WritePixels(
      static_cast<UINT>(image.height()), stride, stride * static_cast<UINT>(image.height()),
      reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(image.bits()))));
  // The frame has to be committed before the encoder; the file is complete only after both.
  ZVTEST_CHECK_HR(frame->Commit());
  ZVTEST_CHECK_HR(encoder->Commit());
}

Image readPng(const std::filesystem::path& file) {
  ComScope com;
  ComPtr<IWICImagingFactory> factory;
  createFactory(factory);
  ComPtr<IWICBitmapDecoder> decoder;
  ZVTEST_CHECK_HR(factory->CreateDecoderFromFilename(file.wstring().c_str(), nullptr, GENERIC_READ,
                                                     WICDecodeMetadataCacheOnDemand,
                                                     decoder.put()));
  ComPtr<IWICBitmapFrameDecode> frame;
  ZVTEST_CHECK_HR(decoder->GetFrame(0, frame.put()));
  ComPtr<IWICFormatConverter> converter;
  ZVTEST_CHECK_HR(factory->CreateFormatConverter(converter.put()));
  // The file may hold another layout, such as a palette or 24-bit pixels. The converter turns it
  // into the layout writePng() uses, so images from both sides can be compared pixel by pixel.
  ZVTEST_CHECK_HR(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR,
                                        WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom));
  UINT width = 0, height = 0;
  ZVTEST_CHECK_HR(converter->GetSize(&width, &height));
  Image image(static_cast<int>(width), static_cast<int>(height));
  // The null rectangle means the whole picture. The image was created with the converter's own
  // size, so its buffer has to hold width * height * 4 bytes.
  ZVTEST_CHECK_HR(converter->CopyPixels(nullptr, width * 4, width * height * 4,
                                        reinterpret_cast<BYTE*>(image.bits())));
  return image;
}

std::filesystem::path testOutputFolder() {
  std::filesystem::path folder = std::filesystem::path(applicationFolder()) / L"test-output";
  // A folder that already exists is not an error; failure to create it throws.
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace zvtest
