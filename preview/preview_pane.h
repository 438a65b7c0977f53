// CPreviewWnd: the schematic preview pane of the Array dialog, a white card that shows how
// the copies will be laid out, drawn only from the values the dialog copies into it.
#pragma once

#include <optional>

#include "afxwin.h"
#include "array_settings.h"
#include "outline_batch.h"

namespace zvarray {

class CPreviewWnd : public CButton {
 public:
  CPreviewWnd();

  // Pixel sizes from the client width; the height plays no part.
  void UpdateSizes();
  // UpdateSizes, then the polar values of the record.
  void SetPolarValues(const ArraySettings& settings);
  // Everything is drawn in OnPaint.
  void DrawItem(LPDRAWITEMSTRUCT) override {}

  // Copies of the array values, named like the ArraySettings fields; angles in radians.
  int polarMode;           // 0 rectangular schematic, 1 polar schematic
  int angleDirection = 0;  // 1 when ANGDIR was not 0 at dialog initialisation
  int polarMethod = 0;
  double angleBase = 0.0;
  int rows = 1;
  int columns = 1;
  double rowOffset = 1.0;
  double columnOffset = 1.0;
  double arrayAngle = 0.0;
  double centerX = 0.0;
  double centerY = 0.0;
  double basePointX = 0.0;
  double basePointY = 0.0;
  int itemCount = 1;
  double fillAngle = 0.0;
  double itemAngle = 0.0;
  int rotateItems = 0;
  int cellWidth = 0;   // pixels: client width / 12
  int cellHeight = 0;  // pixels: cellWidth / 2
  int itemWidth = 0;   // pixels: client width / 8
  int itemHeight = 0;  // pixels: itemWidth / 2
  const COLORREF copyColor = RGB(128, 128, 128);
  const COLORREF firstItemColor = RGB(0, 0, 0);

 protected:
  // void OnPaint()
  void OnPaint();
  // BOOL OnEraseBkgnd(CDC* dc): draws the card.
  BOOL OnEraseBkgnd(CDC* dc);
  // int OnCreate(LPCREATESTRUCT create)
  int OnCreate(LPCREATESTRUCT create);
  // void OnSize(UINT type, int cx, int cy)
  void OnSize(UINT type, int cx, int cy);

  DECLARE_MESSAGE_MAP()

 private:
  void FillAroundCard(CDC& dc, const CRect& client);
  void DrawRectangularSchematic(CDC& dc, const CRect& client);
  void DrawCopies(CDC& dc, POINT source);
  // Bottom-left corner of the copy in row, column; nothing for a cell that is not drawn.
  std::optional<POINT> CopyCorner(int row, int column, POINT source, double turn) const;

  // The circle, its centre mark and the items; client is shrunk to the circle's square.
  void DrawPolarSchematic(CDC& dc, CRect& client);
  void DrawCenterMark(CDC& dc, int x, int y);
  void DrawItems(CDC& dc, int cx, int cy, int radius);
  // Angle from one item to the next, for count items.
  double ItemStep(int count) const;
  // The item box whose centre lies dx, dy (drawing sense, y up) from cx, cy, axis-aligned
  // or turned by angle about its centre. The boxes go into a batch that draws them in
  // order, with the pixels each would have drawn alone.
  POINT ItemTopLeft(int dx, int dy, int cx, int cy) const;
  void DrawItemBox(OutlineBatch& boxes, int dx, int dy, int cx, int cy, COLORREF colour) const;
  void DrawRotatedItemBox(OutlineBatch& boxes, int dx, int dy, int cx, int cy, double angle,
                          COLORREF colour) const;
};

}  // namespace zvarray
