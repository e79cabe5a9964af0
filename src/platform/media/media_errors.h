#pragma once
// Result codes of the media command interface. Programs written for the old multimedia system
// compare them only with 0, but the values keep the old numbering so that traces read the same.

#include <cstdint>
#include <string>

namespace mobi::platform {

enum MediaError : uint32_t {
  kMediaOk = 0,
  kMediaInvalidDeviceId = 257,
  kMediaUnrecognizedKeyword = 259,
  kMediaUnrecognizedCommand = 261,
  kMediaHardware = 262,
  kMediaInvalidDeviceName = 263,
  kMediaOutOfMemory = 264,
  kMediaDeviceOpen = 265,
  kMediaCannotLoadDriver = 266,
  kMediaMissingCommandString = 267,
  kMediaBadInteger = 270,
  kMediaMissingParameter = 273,
  kMediaUnsupportedFunction = 274,
  kMediaFileNotFound = 275,
  kMediaDeviceNotReady = 276,
  kMediaInternal = 277,
  kMediaCannotUseAll = 279,
  kMediaExtensionNotFound = 281,
  kMediaOutOfRange = 282,
  kMediaInvalidFile = 296,
  kMediaMissingDeviceName = 292,
  kMediaNoClosingQuote = 294,
  kMediaDuplicateFlags = 295,
  kMediaExtraCharacters = 305,
  kMediaNoWindow = 346,
};

// The text the executing variant shows for a result code (Windows-1252).
std::string mediaErrorText(uint32_t code);

}  // namespace mobi::platform
