// Input for commands: prompts for points, corners, angles, numbers, keywords and text,
// the raw input-device read, and the sources that answer them (argument lists of
// zvedCommandS, a script, the user at the application).
#pragma once
#include <string>
#include "zvcore_result.h"
#include "zvexport.h"

// Conditions for the next input call only.
enum {
  ZV_INIT_NONULL = 1,  // an empty response is refused
  ZV_INIT_NOZERO = 2,  // zero is refused
  ZV_INIT_NONEG = 4,   // a negative value is refused
  ZV_INIT_NOLIM = 8,   // a point outside the limits is accepted although LIMCHECK is on
  // The point is given for a value of a dialog that stepped aside for it (the Array
  // dialog's picks); it marks the request and adds no condition of its own.
  ZV_INIT_DIALOG_PICK = 1024
};

// Sets the conditions and the keywords (separated by spaces; an upper-case prefix of
// a keyword is its shortest abbreviation, "Rectangular Polar") of the next input call.
// ZV_INIT_DIALOG_PICK and any other bit are accepted and have no effect.
ZV_CORE_API int zvedInitGet(int bits, const wchar_t* keywords);
// The keyword of the last call that returned ZV_KEYWORD (at most 132 characters).
ZV_CORE_API int zvedGetInput(wchar_t* keyword);

// Points: x,y or x,y,z absolute, @dx,dy relative to the last point, or a pick. The
// base point, when given, is the other end of the rubber band. ZV_NORMAL with the
// point, ZV_NONE for an empty response, ZV_KEYWORD, ZV_CANCEL.
ZV_CORE_API int zvedGetPoint(const double* basePoint, const wchar_t* prompt, double* result);
ZV_CORE_API int zvedGetCorner(const double* basePoint, const wchar_t* prompt, double* result);
// Angles in the user's convention: from ANGBASE, in the ANGDIR sense, in [0, 2pi).
// Typed in the current angular units (or with a d, g or r suffix), or given by a point
// seen from the base point (a second point when there is no base point).
ZV_CORE_API int zvedGetAngle(const double* basePoint, const wchar_t* prompt, double* radians);
ZV_CORE_API int getRawAngle(const double* basePoint, const wchar_t* prompt, double* radians);
// Distances in the current linear units, or by a point seen from the base point.
ZV_CORE_API int zvedGetDist(const double* basePoint, const wchar_t* prompt, double* result);
ZV_CORE_API int zvedGetReal(const wchar_t* prompt, double* result);
ZV_CORE_API int zvedGetInt(const wchar_t* prompt, int* result);
// A keyword from the zvedInitGet list, written into result (at most 132 characters).
ZV_CORE_API int zvedGetKword(const wchar_t* prompt, wchar_t* result);
// A line of text (spaces kept) into result of resultSize characters.
ZV_CORE_API int zvedGetString(const wchar_t* prompt, wchar_t* result, int resultSize);

// Shows text on the command line ("\r\n" or "\n" ends the line).
ZV_CORE_API int zvedPrompt(const wchar_t* text);

// Reply kinds of zvediReadInputDevices.
enum { ZV_INPUT_KEY = 2, ZV_INPUT_PICK = 3, ZV_INPUT_RIGHT_CLICK = 25 };

// Waits for one input event: a key gives kind ZV_INPUT_KEY with its character code as
// a short (Enter 13; a typed line gives its first character, an empty line Enter), a
// pick ZV_INPUT_PICK with the point, a right click ZV_INPUT_RIGHT_CLICK. Escape gives
// ZV_CANCEL. The device selection is accepted as given.
ZV_CORE_API int zvediReadInputDevices(int devices, int* kind, resbuf* value);

// One event delivered by an input source.
struct ZvInputEvent {
  enum Kind { Line, Point, Key, Escape, RightClick, SelectionSet };
  // Where it came from: coordinates typed at the keyboard are taken as they are; those
  // from a script or an argument list, and picks, are subject to object snaps.
  enum Origin { Keyboard, Pick, Script, Argument };
  Kind kind = Line;
  Origin origin = Keyboard;
  std::wstring text;            // Line: the response; Key: the character
  double point[3] = {0, 0, 0};  // Point
  long long set[2] = {0, 0};    // SelectionSet
};

// What a prompt waits for.
struct ZvInputRequest {
  enum Mode { WholeLine, SingleKey };
  const wchar_t* prompt = L"";
  Mode mode = WholeLine;
  bool spacesAllowed = false;  // a space is text, not Enter
  // What the view draws from the base point to the cursor while the prompt waits: a line
  // (points, distances, angles) or a rectangle with the base as one corner (corners).
  enum Band { NoBand, LineBand, RectangleBand };
  Band band = NoBand;
  double basePoint[3] = {0, 0, 0};  // with a band only
};

// Something that answers prompts.
class ZV_CORE_API ZvInputSource {
 public:
  virtual ~ZvInputSource();
  // Whether the source has an event to give now; the next source is asked otherwise.
  virtual bool available() const = 0;
  // The next event; called only while available.
  virtual ZvInputEvent next(const ZvInputRequest& request) = 0;
  // Whether the prompt and the response are shown on the command line.
  virtual bool echoes() const { return true; }
};

// The sources are asked from the innermost argument list of zvedCommandS, then the
// script, then the interactive source; with none available a prompt is cancelled.
// The application installs its own; null removes one.
ZV_CORE_API void zvcoreSetInteractiveSource(ZvInputSource* source);
ZV_CORE_API void zvcoreSetScriptSource(ZvInputSource* source);

// Shows the prompt and takes the next event for it, echoing a response. Once the running
// command has been ended by a refused argument it reads nothing and gives Escape.
ZV_CORE_API ZvInputEvent zvcoreReadInput(const ZvInputRequest& request);

// Refuses a response read with zvcoreReadInput, as the host's own prompts do: shows the
// message and returns true when the prompt should ask again (a person or a script gave
// it), false when the response came from an argument list, which ends the running
// command: zvedCommandS then returns ZV_ERROR.
ZV_CORE_API bool zvcoreRefuseResponse(const ZvInputEvent& event, const wchar_t* message);
