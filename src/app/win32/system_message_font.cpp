#include "app/win32/system_message_font.h"

#include <windows.h>

#include "ui/dpi_scaling.h"
#include "ui/win32/screen_dpi.h"

namespace vantrell {

FontAttributes SystemMessageFont() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  FontAttributes font;
  if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return font;
  const LOGFONTA& message = metrics.lfMessageFont;
  font.name = message.lfFaceName;
  font.height = MulDiv(message.lfHeight, kDesignDpi, DpiOfMonitor(nullptr));
  font.style = (message.lfWeight >= FW_BOLD ? fsBold : 0u) | (message.lfItalic ? fsItalic : 0u) |
               (message.lfUnderline ? fsUnderline : 0u) | (message.lfStrikeOut ? fsStrikeOut : 0u);
  font.charset = message.lfCharSet;
  return font;
}

}  // namespace vantrell
