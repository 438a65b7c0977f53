// CPreviewWnd: the preview pane's card and its rectangular schematic.
#include "preview_pane.h"

#include <algorithm>

#include "remembered_settings.h"
#include "schematic_geometry.h"
#include "zvcore_variables.h"

namespace zvarray {

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kAxisColor = RGB(224, 224, 224);
constexpr COLORREF kGridCopyColor = RGB(128, 128, 128);
// One paint frames at most this many rows and columns, however large the array.
constexpr int kMaxDrawnCells = 20;
// Every box is this size whatever the pane's size; only its place scales.
constexpr int kBoxWidth = 10;
constexpr int kBoxHeight = 5;
// The pixel sizes follow the client width: a cell is a twelfth of it, a polar item an
// eighth, each half as high as it is wide.
constexpr int kCellsAcross = 12;
constexpr int kItemsAcross = 8;
constexpr int kWidthPerHeight = 2;
// Grid steps: a cell and this gap, across and up.
constexpr int kColumnGap = 2;
constexpr int kRowGap = 5;
// The source box's bottom edge lies this far below half a cell under the centre.
constexpr int kSourceBelowCell = 1;
// The axes stop this far short of each side of the client.
constexpr int kAxisMargin = 10;
// The card's shadow: a line this wide, starting this far below the top and ending this far
// left of the right side; the black frame is one pixel inside it at the left and bottom.
constexpr int kShadowWidth = 2;
constexpr int kShadowTopGap = 3;
constexpr int kShadowRightGap = 4;
constexpr int kFrameInset = 1;

// The box whose bottom-left corner is at corner.
void frameBox(CDC& dc, POINT corner, CBrush& brush) {
  const CRect box(corner.x, corner.y - kBoxHeight, corner.x + kBoxWidth, corner.y);
  dc.FrameRect(box, &brush);
}

// Pixels from the source along one direction of the grid for the cell at index. Only the
// sign of the offset and whether it is zero matter; the spacing comes from the pane width.
// A zero offset collapses the direction, so the cells whose other index is 0 would lie on
// the source row or column and are not drawn.
std::optional<int> stepAlong(double offset, int index, int otherIndex, int spacing) {
  int step = 0;
  if (isNearZero(offset)) {
    if (otherIndex == 0) return std::nullopt;
  } else {
    step = index * spacing;
  }
  return offset < 0 ? -step : step;
}

// A dotted cross through cx, cy, width across and height high.
void DrawAxes(CDC& dc, int cx, int cy, int width, int height) {
  CPen pen(PS_DOT, 1, kAxisColor);
  if (!pen.GetSafeHandle()) return;
  CPen* previous = dc.SelectObject(&pen);
  dc.MoveTo(cx - width / 2, cy);
  dc.LineTo(cx - width / 2 + width, cy);
  dc.MoveTo(cx, cy - height / 2);
  dc.LineTo(cx, cy - height / 2 + height);
  dc.SelectObject(previous);
}

// The heavier left and bottom edge of the card.
void drawCardShadow(CDC& dc, const CRect& client) {
  CPen pen(PS_SOLID, kShadowWidth, kBlack);
  if (!pen.GetSafeHandle()) return;
  CPen* previous = dc.SelectObject(&pen);
  dc.MoveTo(client.left, client.top + kShadowTopGap);
  dc.LineTo(client.left, client.bottom);
  dc.LineTo(client.right - kShadowRightGap, client.bottom);
  dc.SelectObject(previous);
}

}  // namespace

BEGIN_MESSAGE_MAP(CPreviewWnd, CButton)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_CREATE()
  ON_WM_SIZE()
END_MESSAGE_MAP()

CPreviewWnd::CPreviewWnd() : polarMode(RememberedSettings.arrayType != kRectangularArray ? 1 : 0) {}

void CPreviewWnd::UpdateSizes() {
  CRect client;
  GetClientRect(&client);
  const int width = client.right - client.left;
  cellWidth = width / kCellsAcross;
  cellHeight = cellWidth / kWidthPerHeight;
  itemWidth = width / kItemsAcross;
  itemHeight = itemWidth / kWidthPerHeight;
}

void CPreviewWnd::SetPolarValues(const ArraySettings& settings) {
  UpdateSizes();
  centerX = settings.centerX;
  centerY = settings.centerY;
  basePointX = settings.basePointX;
  basePointY = settings.basePointY;
  itemCount = settings.itemCount;
  fillAngle = settings.fillAngle;
  itemAngle = settings.itemAngle;
  rotateItems = settings.rotateItems;
  polarMethod = settings.polarMethod;
}

void CPreviewWnd::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  if (polarMode == 0) {
    DrawRectangularSchematic(dc, client);
  } else if (itemCount > 0) {
    DrawPolarSchematic(dc, client);
  }
}

BOOL CPreviewWnd::OnEraseBkgnd(CDC* dc) {
  CRect card;
  GetClientRect(&card);
  FillAroundCard(*dc, card);
  drawCardShadow(*dc, card);
  card.left += kFrameInset;
  card.bottom -= kFrameInset;
  CBrush edge(kBlack);
  dc->FrameRect(card, &edge);
  card.InflateRect(-kFrameInset, -kFrameInset);
  CBrush inside(kWhite);
  dc->FillRect(card, &inside);
  return TRUE;
}

int CPreviewWnd::OnCreate(LPCREATESTRUCT create) {
  if (CButton::OnCreate(create) == -1) return -1;
  UpdateSizes();
  return 0;
}

void CPreviewWnd::OnSize(UINT type, int cx, int cy) {
  CButton::OnSize(type, cx, cy);
  UpdateSizes();
}

// The dialog's own background around the card, in whatever brush the dialog paints with.
void CPreviewWnd::FillAroundCard(CDC& dc, const CRect& client) {
  HWND parent = ::GetParent(m_hWnd);
  if (!parent) return;
  auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(parent, WM_CTLCOLORDLG,
                                                       reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                                       reinterpret_cast<LPARAM>(parent)));
  if (brush) ::FillRect(dc.GetSafeHdc(), &client, brush);
}

void CPreviewWnd::DrawRectangularSchematic(CDC& dc, const CRect& client) {
  CRgn clip;
  if (!clipToCard(dc, clip, client)) return;
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  const int cx = client.left + width / 2;
  const int cy = client.top + height / 2;
  DrawAxes(dc, cx, cy, width - 2 * kAxisMargin, height - 2 * kAxisMargin);
  // The selection itself; the grid grows from its bottom-left corner.
  const POINT source{cx - cellWidth / 2, cy + cellHeight / 2 + kSourceBelowCell};
  CBrush sourceBrush(kBlack);
  frameBox(dc, source, sourceBrush);
  if (isNearZero(columnOffset) && isNearZero(rowOffset)) return;
  CWaitCursor wait;
  DrawCopies(dc, source);
}

void CPreviewWnd::DrawCopies(CDC& dc, POINT source) {
  CBrush brush(kGridCopyColor);
  const double turn = angleDirection == ZV_ANGDIR_COUNTERCLOCKWISE ? angleBase + arrayAngle
                                                                   : angleBase - arrayAngle;
  const int drawnRows = std::min(rows, kMaxDrawnCells);
  const int drawnColumns = std::min(columns, kMaxDrawnCells);
  for (int row = 0; row < drawnRows; ++row) {
    for (int column = 0; column < drawnColumns; ++column) {
      if (const auto corner = CopyCorner(row, column, source, turn)) frameBox(dc, *corner, brush);
    }
  }
}

std::optional<POINT> CPreviewWnd::CopyCorner(int row, int column, POINT source, double turn) const {
  if (row == 0 && column == 0) return std::nullopt;
  const auto dx = stepAlong(columnOffset, column, row, cellWidth + kColumnGap);
  const auto dy = stepAlong(rowOffset, row, column, cellHeight + kRowGap);
  if (!dx || !dy) return std::nullopt;
  const POINT corner{source.x + *dx, source.y - *dy};
  if (isNearZero(turn)) return corner;
  return turnOnScreen(corner, source, turn);
}

}  // namespace zvarray
