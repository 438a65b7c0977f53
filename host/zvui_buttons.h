// The host dialog library's owner-drawn buttons: the pick and select buttons with the
// host's images, and the bitmap button that shows a unit cell.
#pragma once
#include <string>

#include "afxwin.h"
#include "zvexport.h"

// A picture for a button, as rows of characters: '#' black, 'w' white, 'r' red, 'b' blue,
// '.' the background (the button face; white for the disabled look, which DrawState
// embosses from everything that is not white).
struct ZvUiButtonImage {
  int width;
  int height;
  const char* const* rows;
};

// The image of an array of equally long rows.
template <size_t N>
ZvUiButtonImage ZvUiImageFromRows(const char* const (&rows)[N]) {
  return {static_cast<int>(std::char_traits<char>::length(rows[0])), static_cast<int>(N), rows};
}

// A push button that draws itself: face, 3-D frame, its image (and, for buttons that show
// it, the caption after the image) centred, and the pushed, focused and disabled looks.
// The image is prepared once, by AutoLoad, and drawn on every reflected WM_DRAWITEM.
class ZV_UI_API CKwUiOwnerDrawButton : public CButton {
  DECLARE_DYNAMIC(CKwUiOwnerDrawButton)
 public:
  CKwUiOwnerDrawButton() = default;
  ~CKwUiOwnerDrawButton() override = default;

  // Makes the attached button owner-drawn and prepares its standard image. FALSE when
  // no window is attached or the image could not be made.
  BOOL AutoLoad();
  // void DrawItem(LPDRAWITEMSTRUCT item): reflected from the owner.
  void DrawItem(LPDRAWITEMSTRUCT item) override;

  // Size of the prepared image in pixels (0 by 0 before AutoLoad).
  CSize GetImageSize() const { return m_imageSize; }

  // Pixels between the image and the caption.
  static constexpr int kCaptionGap = 4;
  // Inset of the focus rectangle from the button's edges.
  static constexpr int kFocusInset = 3;

 protected:
  virtual ZvUiButtonImage StandardImage() const = 0;
  // Whether the caption is drawn after the image (the select button's is; a pick
  // button's caption only names it).
  virtual BOOL DrawsCaption() const { return FALSE; }

  DECLARE_MESSAGE_MAP()

 private:
  void DrawFrame(CDC& dc, CRect rect, BOOL pushed) const;
  void DrawContent(CDC& dc, const CRect& rect, BOOL pushed, BOOL disabled);

  CBitmap m_image;          // on the button face colour
  CBitmap m_disabledImage;  // on white
  CSize m_imageSize;
};

// The host's pick button: an arrow pointing at the pick cross.
class ZV_UI_API CZvUiPickButton : public CKwUiOwnerDrawButton {
  DECLARE_DYNAMIC(CZvUiPickButton)
 protected:
  ZvUiButtonImage StandardImage() const override;
};

// The host's select-objects button: an arrow over a square and a circle, then the caption.
class ZV_UI_API CZvUiSelectButton : public CKwUiOwnerDrawButton {
  DECLARE_DYNAMIC(CZvUiSelectButton)
 protected:
  ZvUiButtonImage StandardImage() const override;
  BOOL DrawsCaption() const override { return TRUE; }
};

// The unit-cell button: the selection and one copy with the cell between them in red.
class ZV_UI_API CKwUiBitmapButton : public CKwUiOwnerDrawButton {
  DECLARE_DYNAMIC(CKwUiBitmapButton)
 protected:
  ZvUiButtonImage StandardImage() const override;
};
