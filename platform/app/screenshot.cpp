// Captures a window into a 32-bit DIB and writes it with WIC's PNG encoder.
#include "screenshot.h"
#include <wincodec.h>
#include <string>
#include "zvcore_host.h"

namespace {

// Releases a COM interface on every way out.
template <class T>
struct ComPtr {
  // Stays null until a call fills it through out(), so an interface that was never obtained is not
  // released.
  T* p = nullptr;
  ~ComPtr() {
    if (p) p->Release();
  }
  // Does not release a pointer already held; use it once per object.
  T** out() { return &p; }
  T* operator->() const { return p; }
};

// COM calls return their error instead of setting the thread's last error, so a failed result is
// stored there before it goes to the Win32 check.
bool checkCom(HRESULT result, const char* call) {
  if (SUCCEEDED(result)) return true;
  SetLastError(static_cast<DWORD>(result));
  return zvcoreCheckWin32(false, call, __FILE__, __LINE__);
}

struct Pixels {
  int width = 0, height = 0;
  std::basic_string<BYTE> bgrx;  // top-down rows of 4 bytes per pixel
};

bool capture(HWND window, Pixels& pixels) {
  RECT rect;
  if (!ZV_CHECK_WIN32(GetWindowRect(window, &rect))) return false;
  pixels.width = rect.right - rect.left;
  pixels.height = rect.bottom - rect.top;
  // An empty window has no pixels to copy and is refused before any GDI object is made.
  if (pixels.width <= 0 || pixels.height <= 0) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = pixels.width;
  // A negative height makes the rows run from the top down, the order in which WritePixels takes
  // them.
  info.bmiHeader.biHeight = -pixels.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // The window DC covers the frame and caption too, with its origin at the window's corner, which
  // matches the size from GetWindowRect.
  HDC windowDc = GetWindowDC(window);
  HDC memoryDc = CreateCompatibleDC(windowDc);
  HBITMAP bitmap = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool ok = ZV_CHECK_WIN32(memoryDc && bitmap);
  if (ok) {
    HGDIOBJ previous = SelectObject(memoryDc, bitmap);
    ok = ZV_CHECK_WIN32(
        BitBlt(memoryDc, 0, 0, pixels.width, pixels.height, windowDc, 0, 0, SRCCOPY));
    // GDI may batch its drawing; the flush completes the copy before the bits are read directly.
    GdiFlush();
    // The bits belong to the bitmap and go with it, so they are copied out now. Rows of 4-byte
    // pixels need no padding: 1024 by 768 takes 3,145,728 bytes.
    if (ok)
      pixels.bgrx.assign(static_cast<BYTE*>(bits),
                         static_cast<size_t>(pixels.width) * pixels.height * 4);
    // The bitmap must be out of the DC before it can be deleted.
    SelectObject(memoryDc, previous);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memoryDc) DeleteDC(memoryDc);
  ReleaseDC(window, windowDc);
  return ok;
}

// GDI leaves the fourth byte 0, so the pixels go out as 32bppBGR, not with alpha.
bool encodePng(const Pixels& pixels, const std::wstring& path) {
  // COM must already be initialised on the calling thread. The pointers are released in reverse
  // order, the frame first and the factory last.
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
  const UINT stride = static_cast<UINT>(pixels.width) * 4;
  // The chain stops at the first failure, so no later step uses an interface that was not
  // obtained. The order is the encoder's own: the stream before the encoder, size and format
  // before the pixels, the frame's commit before the encoder's.
  return checkCom(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out())),
                  "CoCreateInstance(WICImagingFactory)") &&
         checkCom(factory->CreateStream(stream.out()), "CreateStream") &&
         checkCom(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE),
                  "InitializeFromFilename") &&
         checkCom(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out()),
                  "CreateEncoder") &&
         checkCom(encoder->Initialize(stream.p, WICBitmapEncoderNoCache), "Initialize") &&
         checkCom(encoder->CreateNewFrame(frame.out(), nullptr), "CreateNewFrame") &&
         checkCom(frame->Initialize(nullptr), "Frame Initialize") &&
         checkCom(frame->SetSize(static_cast<UINT>(pixels.width), static_cast<UINT>(pixels.height)),
                  "SetSize") &&
         checkCom(frame->SetPixelFormat(&format), "SetPixelFormat") &&
         // The encoder may answer with another format, which these bytes are not.
         checkCom(IsEqualGUID(format, GUID_WICPixelFormat32bppBGR) ? S_OK : E_FAIL,
                  "32bppBGR PNG") &&
         checkCom(frame->WritePixels(static_cast<UINT>(pixels.height), stride,
                                     stride * pixels.height, const_cast<BYTE*>(pixels.bgrx.data())),
                  "WritePixels") &&
         checkCom(frame->Commit(), "Frame Commit") && checkCom(encoder->Commit(), "Commit");
}

}  // namespace

bool writeWindowPng(HWND window, const std::wstring& path) {
  // RDW_UPDATENOW paints before the call returns, so the capture sees the current contents;
  // RDW_FRAME includes the border and caption.
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  Pixels pixels;
  // The output file is opened only in encodePng(), so a failed capture leaves an existing file
  // untouched.
  if (!capture(window, pixels)) return false;
  return encodePng(pixels, path);
}
