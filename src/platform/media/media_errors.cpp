/*
 * Turns a result code of the media commands into the German sentence shown to the user. The switch
 * only picks a literal; the conversion from UTF-8 to the program's own character set happens once,
 * at the end, so a new case needs nothing but its text. Success gives an empty string, and a code
 * without a case still gives a message that names its number.
 */
#include "platform/media/media_errors.h"

#include "common/cp1252.h"
#include "common/numbers.h"

namespace mobi::platform {

std::string mediaErrorText(uint32_t code) {
  const char* text = nullptr;
  switch (code) {
    // Returns before the conversion below, since text is still null here and there is nothing to
    // report.
    case kMediaOk: return {};
    case kMediaInvalidDeviceId: text = "Ungültige Gerätekennung."; break;
    case kMediaUnrecognizedKeyword: text = "Unbekannter Parameter im Befehl."; break;
    case kMediaUnrecognizedCommand: text = "Unbekannter Befehl."; break;
    case kMediaHardware: text = "Das Gerät meldet einen Fehler."; break;
    case kMediaInvalidDeviceName: text = "Dieses Gerät ist nicht geöffnet."; break;
    case kMediaOutOfMemory: text = "Nicht genügend Speicher."; break;
    case kMediaDeviceOpen: text = "Der Name des Geräts wird bereits verwendet."; break;
    case kMediaCannotLoadDriver: text = "Der Gerätetreiber kann nicht geladen werden."; break;
    case kMediaMissingCommandString: text = "Der Befehl ist leer."; break;
    case kMediaBadInteger: text = "Eine Zahl im Befehl ist ungültig."; break;
    case kMediaMissingParameter: text = "Dem Befehl fehlt ein Parameter."; break;
    case kMediaUnsupportedFunction: text = "Das Gerät kennt diesen Befehl nicht."; break;
    case kMediaFileNotFound: text = "Die Datei wurde nicht gefunden."; break;
    case kMediaDeviceNotReady: text = "Das Gerät ist nicht bereit."; break;
    case kMediaInternal: text = "Interner Fehler des Medienprogramms."; break;
    case kMediaCannotUseAll: text = "\"all\" ist hier nicht erlaubt."; break;
    case kMediaExtensionNotFound: text = "Zu dieser Datei gibt es kein Gerät."; break;
    case kMediaOutOfRange: text = "Der Wert liegt außerhalb des Bereichs."; break;
    case kMediaInvalidFile: text = "Die Datei ist beschädigt oder hat ein falsches Format."; break;
    case kMediaMissingDeviceName: text = "Dem Befehl fehlt der Gerätename."; break;
    case kMediaNoClosingQuote: text = "Ein Anführungszeichen ist nicht geschlossen."; break;
    case kMediaDuplicateFlags: text = "Ein Parameter steht doppelt im Befehl."; break;
    case kMediaExtraCharacters: text = "Der Befehl enthält überzählige Zeichen."; break;
    case kMediaNoWindow: text = "Es gibt kein Fenster für die Anzeige."; break;
    // The number is kept in the message so that an unlisted code can still be told apart: 300 ends
    // in "Nr. 300.".
    default: return fromUtf8("Unbekannter Fehler Nr. ") + formatInt(code) + ".";
  }
  // Each case that reaches this point has set text, because the default case returns by itself.
  return fromUtf8(text);
}

}  // namespace mobi::platform
