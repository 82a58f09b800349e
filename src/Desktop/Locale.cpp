/*
 * Maps a locale tag to one of the engine's languages through a fixed table. The lookup tries the
 * whole tag first and then only the part before its first hyphen, so a regional entry wins over
 * the plain language and an unlisted region falls back on it. The table is constant and the lookup
 * keeps no state, so a result depends on the tag alone.
 */
#include "Desktop/Locale.h"

namespace Desktop {

using Engine::SystemLanguage;

namespace {
using enum SystemLanguage;

// Each tag stands here once, so the order of the rows doesn't affect a result; of two rows with
// the same tag, only the upper one would ever be found. Several tags may share a language, as
// "nb", "nn" and "no" do. A region needs a row of its own only where its language differs from
// that of the bare tag: "zh-TW" has one, while "pt-BR" gets by with "pt".
constexpr std::pair<std::string_view, SystemLanguage> Languages[] = {{"", English},
                                                                     {"C", English},
                                                                     {"POSIX", English},
                                                                     {"af", Afrikaans},
                                                                     {"ar", Arabic},
                                                                     {"eu", Basque},
                                                                     {"be", Belarusian},
                                                                     {"bg", Bulgarian},
                                                                     {"ca", Catalan},
                                                                     {"cs", Czech},
                                                                     {"da", Danish},
                                                                     {"nl", Dutch},
                                                                     {"en", English},
                                                                     {"et", Estonian},
                                                                     {"fo", Faroese},
                                                                     {"fi", Finnish},
                                                                     {"fr", French},
                                                                     {"de", German},
                                                                     {"el", Greek},
                                                                     {"he", Hebrew},
                                                                     {"hu", Hungarian},
                                                                     {"is", Icelandic},
                                                                     {"id", Indonesian},
                                                                     {"it", Italian},
                                                                     {"ja", Japanese},
                                                                     {"ko", Korean},
                                                                     {"lv", Latvian},
                                                                     {"lt", Lithuanian},
                                                                     {"nb", Norwegian},
                                                                     {"nn", Norwegian},
                                                                     {"no", Norwegian},
                                                                     {"pl", Polish},
                                                                     {"pt", Portuguese},
                                                                     {"ro", Romanian},
                                                                     {"ru", Russian},
                                                                     {"bs", SerboCroatian},
                                                                     {"hr", SerboCroatian},
                                                                     {"sr", SerboCroatian},
                                                                     {"sk", Slovak},
                                                                     {"sl", Slovenian},
                                                                     {"es", Spanish},
                                                                     {"sv", Swedish},
                                                                     {"th", Thai},
                                                                     {"tr", Turkish},
                                                                     {"uk", Ukrainian},
                                                                     {"vi", Vietnamese},
                                                                     {"hi", Hindi},
                                                                     {"zh", Chinese},
                                                                     {"zh-CN", ChineseSimplified},
                                                                     {"zh-SG", ChineseSimplified},
                                                                     {"zh-TW", ChineseTraditional},
                                                                     {"zh-HK", ChineseTraditional},
                                                                     {"zh-MO", ChineseTraditional}};
} // namespace

// Tags are compared as they come, so they must use the table's letter case and a hyphen as
// separator. "de-AT" ends at "de" and gives German, but "de_AT" has no hyphen to cut at and gives
// Unknown.
SystemLanguage LanguageOf(std::string_view localeTag) {
    // The order matters: with the short form first, "zh-TW" would stop at "zh" and give Chinese
    // instead of ChineseTraditional. Only the first hyphen counts, so "zh-Hant-TW" is looked up
    // whole, then as "zh", and gives Chinese. Without a hyphen `find` returns npos, `substr` keeps
    // the whole tag, and the second round merely repeats the first. Both entries are views into
    // the caller's text, which has to last only for this call.
    for (const std::string_view wanted : {localeTag, localeTag.substr(0, localeTag.find('-'))}) {
        for (const auto& [tag, language] : Languages) {
            if (tag == wanted)
                return language;
        }
    }
    // Reached when neither form is listed: "ga-IE" is missed whole and then again as "ga".
    return Unknown;
}

} // namespace Desktop
