#include "platform/font.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <map>
#include <tuple>

#include "common/cp1252.h"
#include "platform/font_qt.h"

namespace mobi::platform {

namespace {

// The faces of the old platform that presentations name, on the metric-compatible families of
// our machines. The font system would mostly find them on its own; naming them keeps the
// choice the same on every machine that has the Liberation fonts.
void installSubstitutions() {
  static bool done = false;
  if (done) return;
  done = true;
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Helvetica", "Liberation Sans");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("Times", "Liberation Serif");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Courier", "Liberation Mono");
  QFont::insertSubstitution("System", "DejaVu Sans");
  QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
  QFont::insertSubstitution("Helv", "DejaVu Sans");
}

constexpr int kSystemCellHeight = 16;
constexpr int kDefaultCellHeight = 16;
constexpr int kMaxPixelSize = 2000;  // beyond any screen; keeps absurd requests cheap
constexpr size_t kMaxKeptWidths = 4096;

QFont baseFont(const FontDescription& d) {
  std::string face = d.face.substr(0, std::min(d.face.find('\0'), size_t{31}));
  QFont font(face.empty() ? QStringLiteral("DejaVu Sans") : QString::fromStdString(toUtf8(face)));
  font.setStyleStrategy(QFont::NoAntialias);
  int weight = d.weight <= 0 ? 400 : std::min(d.weight, 1000);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(d.italic);
  font.setUnderline(d.underline);
  font.setStrikeOut(d.strikeOut);
  font.setKerning(false);
  return font;
}

// The largest pixel size whose cell is not higher than the request, as the old font mapper
// chose the largest font that fits.
int pixelSizeForCell(QFont font, int cell) {
  int size = std::clamp(cell, 1, kMaxPixelSize);
  for (;;) {
    font.setPixelSize(size);
    QFontMetrics fm(font);
    if (fm.ascent() + fm.descent() <= cell || size <= 1) return size;
    // Jump close to the answer first; the cell grows about linearly with the size.
    int next = std::min(size - 1, size * cell / std::max(1, fm.ascent() + fm.descent()));
    size = std::max(1, next);
  }
}

std::shared_ptr<const Font::Impl> makeFont(const FontDescription& d, bool system) {
  installSubstitutions();
  QFont font = baseFont(d);
  int height = d.height;
  if (height == INT32_MIN) height = -kMaxPixelSize;
  if (height < 0) {
    font.setPixelSize(std::min(-height, kMaxPixelSize));
  } else {
    font.setPixelSize(pixelSizeForCell(font, height == 0 ? kDefaultCellHeight : height));
  }
  if (d.width > 0) {
    QFontMetrics natural(font);
    int average = std::max(1, natural.averageCharWidth());
    int stretch = static_cast<int>(std::lround(100.0 * std::min(d.width, 100000) / average));
    font.setStretch(std::clamp(stretch, 1, 4000));
  }
  QFontMetrics fm(font);
  FontMetrics m;
  m.ascent = fm.ascent();
  m.descent = fm.descent();
  m.height = m.ascent + m.descent;
  m.internalLeading = std::max(0, m.height - font.pixelSize());
  m.externalLeading = std::max(0, fm.leading());
  m.averageCharWidth = fm.averageCharWidth();
  m.maxCharWidth = fm.maxWidth();
  return std::make_shared<const Font::Impl>(Font::Impl{font, fm, d, m, system, {}});
}

// Scripts select the same few fonts again on every repaint, so recently made fonts are kept.
class FontCache {
 public:
  std::shared_ptr<const Font::Impl> get(const FontDescription& d) {
    Key key{d.face, d.height, d.width, d.weight, d.italic, d.underline, d.strikeOut};
    auto it = m_map.find(key);
    if (it != m_map.end()) {
      m_order.splice(m_order.begin(), m_order, it->second.second);
      return it->second.first;
    }
    auto font = makeFont(d, false);
    m_order.push_front(key);
    m_map.emplace(key, std::make_pair(font, m_order.begin()));
    if (m_map.size() > kCapacity) {
      m_map.erase(m_order.back());
      m_order.pop_back();
    }
    return font;
  }

 private:
  using Key = std::tuple<std::string, int, int, int, bool, bool, bool>;
#ifdef MOBI_FUZZING
  // The fuzzer's forms and scripts name hundreds of fonts, each made again once it dropped out:
  // a larger table keeps most of them, and still drops fonts while the corpus loads.
  static constexpr size_t kCapacity = 256;
#else
  static constexpr size_t kCapacity = 64;
#endif
  std::list<Key> m_order;
  std::map<Key, std::pair<std::shared_ptr<const Font::Impl>, std::list<Key>::iterator>> m_map;
};

// shared: a pure cache of fonts and their metrics by description.
FontCache& fontCache() {
  static FontCache cache;
  return cache;
}

const std::shared_ptr<const Font::Impl>& systemImpl() {
  static const std::shared_ptr<const Font::Impl> impl = [] {
    FontDescription d;
    d.face = "System";
    d.height = kSystemCellHeight;
    d.weight = 700;
    return makeFont(d, true);
  }();
  return impl;
}

}  // namespace

Font::Font() : m_impl(systemImpl()) {}

Font Font::create(const FontDescription& description) { return Font(fontCache().get(description)); }

Font Font::system() { return Font(); }

const FontDescription& Font::description() const { return m_impl->description; }
const FontMetrics& Font::metrics() const { return m_impl->metrics; }
bool Font::isSystem() const { return m_impl->system; }

int Font::textWidth(std::string_view text) const {
  if (text.empty()) return 0;
  auto& widths = m_impl->widths;
  auto it = widths.find(std::string(text));
  if (it != widths.end()) return it->second;
  const int width = m_impl->fontMetrics.horizontalAdvance(qStringFromCp1252(text));
  // Kept small: a long run of ever new texts starts the table again.
  if (widths.size() >= kMaxKeptWidths) widths.clear();
  widths.emplace(text, width);
  return width;
}

std::string Font::resolvedFamily() const { return QFontInfo(m_impl->font).family().toStdString(); }

const QFont& qFont(const Font& font) { return font.impl()->font; }
const QFontMetrics& qFontMetrics(const Font& font) { return font.impl()->fontMetrics; }

QString qStringFromCp1252(std::string_view text) {
  // shared: the CP1252 table, made once.
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      std::string one(1, static_cast<char>(b));
      QString s = QString::fromStdString(toUtf8(one));
      t[b] = s.isEmpty() ? u'?' : s.at(0).unicode();
    }
    return t;
  }();
  QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* out = result.data();
  for (size_t i = 0; i < text.size(); ++i)
    out[i] = QChar(table[static_cast<unsigned char>(text[i])]);
  return result;
}

}  // namespace mobi::platform
