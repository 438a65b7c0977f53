// Result codes, value type codes and the value record that the host's calls pass around.
#pragma once

// Results of host calls.
enum {
  ZV_NORMAL = 5100,   // success
  ZV_NONE = 5000,     // an empty response where the prompt allows one
  ZV_ERROR = -5001,   // failure, refused input, unknown name
  ZV_CANCEL = -5002,  // cancelled by the user (Escape)
  ZV_KEYWORD = -5005  // the response was one of the keywords set by zvedInitGet
};

// Type codes of resbuf values and of zvedCommandS argument lists.
enum {
  ZV_TYPE_END = 5000,
  ZV_TYPE_REAL = 5001,
  ZV_TYPE_POINT = 5002,
  ZV_TYPE_SHORT = 5003,
  ZV_TYPE_TEXT = 5005,
  ZV_TYPE_SELSET = 5007,
  ZV_TYPE_LONG = 5010
};

// A selection-set or entity name: two words, both 0 meaning none.
typedef long long zv_name[2];

// One typed value. A text value points at characters owned by whoever filled the record.
struct resbuf {
  resbuf* next;
  short restype;
  union {
    double real;
    double point[3];
    short shortValue;
    int longValue;
    wchar_t* text;
    long long name[2];
  } value;
};
