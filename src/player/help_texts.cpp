/*
 * Holds the help texts as constants, together with a table of cave objects. helpTitle and helpText
 * assemble a whole topic for the editor's help menu. gameIntroText, gameKeysText and objectHelp
 * hand the game's help window the separate parts. IntroText and KeysText are used both in the
 * About topic and on their own, so editing either one changes both places. Every string is a
 * literal with static storage, so the returned string_views and span stay valid for the whole run.
 */
#include "player/help_texts.h"

#include <array>

namespace zovuz {

namespace {

// Returned as it stands by gameIntroText and also used as the first paragraph of the About topic.
constexpr std::string_view IntroText =
    "Zovuz je hra pro jednoho hráče. Pes Zovuz se prohrabává komnatami plnými hlíny, kamenů "
    "a drahokamů. V každé komnatě musí sebrat předepsaný počet drahokamů; tím se otevře cíl, "
    "do kterého musí dojít dřív, než vyprší čas. Padající kameny, světlušky, motýli, mouchy, "
    "améba a bláto mu to ztěžují. V jedné komnatě může být až devět psů.\n\n"
    "Komnaty tvoří sady a hrají se jedna po druhé. Body se přenášejí do další komnaty "
    "a sekundy, které v cíli zbudou, se připíšou jako bonus.";

// Returned by gameKeysText and also used as the second paragraph of About. It describes the game's
// default keys, not the player's current bindings.
constexpr std::string_view KeysText =
    "Ovládání: šipky pohybují psem. Se stisknutým Shiftem, Ctrl nebo mezerníkem pes jen "
    "sáhne na sousední políčko a zůstane stát. Tab přepne na dalšího psa (se Shiftem na "
    "předchozího), čísla na numerické klávesnici vyberou psa přímo, P hru pozastaví.";

// Appears only in the About topic, which is why gameIntroText can leave the editors out.
constexpr std::string_view EditorsNote =
    "Sady komnat se skládají v tomto editoru sad, komnaty se kreslí v editoru komnat.";

// The Editing topic in full. Its sections and paragraphs are separated by blank lines ("\n\n"),
// and a section heading is a line of its own.
constexpr std::string_view EditingText =
    "Sada komnat\n"
    "Vlevo je seznam komnat sady. Vybranou komnatu otevřete v editoru komnat dvojklikem "
    "nebo klávesou F4. F3 přidá novou komnatu před vybranou. Ctrl+Ins zkopíruje vybranou "
    "komnatu do schránky editoru, Shift+Ins ji odtud vloží před vybranou. F5 a F6 posunou "
    "komnatu nahoru a dolů, F8 ji vymaže. F9 určí, zda hráč může hru začít touto komnatou "
    "(první komnatou může vždy).\n\n"
    "Vpravo vyplňte název, autora a popis sady a body, se kterými hráč začíná. Ctrl+G "
    "nastaví gratulaci, která se ukáže po poslední komnatě. Ctrl+N založí novou sadu, Ctrl+O "
    "otevře uloženou a Ctrl+S sadu uloží. Zaškrtnutí vpravo nahoře znamená neuložené změny. "
    "Sady uložené do složky komnaty najdete v úvodním okně hry.\n\n"
    "Editor komnat\n"
    "Každé tlačítko myši má v paletě pod komnatou svůj předmět: kliknutím levým tlačítkem "
    "na obrázek v paletě ho vyberete pro levé tlačítko, pravým pro pravé. Kliknutím nebo "
    "tažením se stisknutým tlačítkem kreslíte vybraný předmět do komnaty. Barevná tlačítka "
    "nad paletou mění číslo psa, natočení světlušky a motýla a směr růstu rostoucí zdi.\n\n"
    "Políčka nahoře nastavují čas, počet potřebných drahokamů, body za drahokam před "
    "otevřením cíle a po něm, propustnost bláta a časy kouzelné zdi a améby. Název, popis, "
    "velikost a vzhled komnaty jsou v nabídce \"Vlastnosti komnaty\". Nabídka \"Editace\" "
    "nahradí předmět pravého tlačítka předmětem levého (všude, každý druhý nebo náhodně), "
    "udělá okraj komnaty a ukáže statistiku.\n\n"
    "Malé tlačítko v pravém dolním rohu komnatu hned vyzkouší. \"Zavřít\" se zeptá, zda "
    "změny zapsat do otevřené sady; do souboru se zapíšou, až sadu uložíte.";

// std::to_array takes the array's size from the entries, so adding an object needs no count. The
// order here is the order of the Objects topic and of objectHelp(). Each tile letter picks the
// picture shown beside the object.
constexpr auto Objects = std::to_array<ObjectHelp>({
    {';', "Hlína", "pes ji prohrabe; kameny a drahokamy na ní leží."},
    {'R', "Kámen",
     "padá do prázdna a z kulatých věcí (kámen, drahokam, zeď) se skutálí stranou. "
     "Pes ho může odtlačit do strany, když je za ním volno. Padající kámen zabije psa "
     "i potvoru."},
    {'D', "Drahokam", "padá a kutálí se jako kámen; pes ho sebere a dostane za něj body."},
    {'X', "Zeď", "stojí pevně, věci se z ní kutálejí. Výbuch ji zničí."},
    {'W', "Ocelová zeď", "odolá i výbuchu; okraj komnaty je vždy z ní."},
    {'T', "Cíl",
     "otevře se, když pes sebere potřebný počet drahokamů. Vstupem do otevřeného cíle "
     "je komnata vyhraná."},
    {'M', "Kouzelná zeď",
     "začne kouzlit, když na ni poprvé něco dopadne. Dokud kouzlí, propadlý "
     "kámen z ní vypadne jako drahokam a drahokam jako kámen. Když kouzlit přestane, co na "
     "ni dopadne, zmizí."},
    {'K', "Kouzelný kámen",
     "padá a kutálí se jako kámen, ale nikoho nezabije; to, na co dopadne, "
     "promění: světlušku v motýla a zpět, zeď v hlínu, kámen v drahokam a zpět, a amébu "
     "smaže."},
    {'F', "Světluška",
     "obchází podél zdi, kterou má po levé ruce. Když se dotkne psa nebo améby, "
     "vybuchne a po výbuchu zbude prázdno."},
    {'U', "Motýl", "obchází podél zdi po pravé ruce. Vybuchne jako světluška, ale v drahokamy."},
    {'L', "Moucha", "letí rovně a o překážku se náhodně otočí. Vybuchne v kameny."},
    {'A', "Améba",
     "roste do hlíny a prázdna, po čase améby rychleji. Když nemá kam růst, "
     "změní se v drahokamy; když příliš vyroste, zkamení."},
    {'S', "Bláto", "kameny a drahokamy jím pomalu prosakují; jak často, určuje propustnost bláta."},
    {'E', "Rostoucí zeď", "roste vodorovně, nebo svisle do každého prázdného políčka vedle sebe."},
    {'1', "Pes",
     "hráčova postava. V komnatě jich může být až devět. Když pes zahyne, hra "
     "nekončí; komnatu lze začít znovu tlačítkem RESTARTOVAT, které stojí 500 bodů."},
});

} // namespace

// The switch covers every HelpTopic value.
std::string_view helpTitle(HelpTopic topic)
{
    switch (topic) {
    case HelpTopic::About: return "O Zovuzovi";
    case HelpTopic::Editing: return "Jak editovat?";
    case HelpTopic::Objects: return "Chování hry";
    }
    // Reached only by a value outside the enum, and then gives an empty view.
    return {};
}

std::string helpText(HelpTopic topic)
{
    switch (topic) {
    case HelpTopic::About:
        // The three paragraphs are joined by blank lines, in the same "\n\n" style the texts use
        // inside themselves.
        return std::string(IntroText) + "\n\n" + std::string(KeysText) + "\n\n" + std::string(EditorsNote);
    case HelpTopic::Editing: return std::string(EditingText);
    case HelpTopic::Objects: {
        std::string text;
        for (const ObjectHelp& object : Objects) {
            // A newline goes only between entries, so the text has no trailing newline.
            if (!text.empty())
                text += '\n';
            // Each object becomes one line, "name: text". The first two entries give "Hlína: …"
            // and then, on the next line, "Kámen: …".
            text += std::string(object.name) + ": " + std::string(object.text);
        }
        return text;
    }
    }
    return {};
}

std::string_view gameIntroText()
{
    return IntroText;
}

std::string_view gameKeysText()
{
    return KeysText;
}

std::span<const ObjectHelp> objectHelp()
{
    // A span over the namespace-scope constexpr array, valid for the whole run.
    return Objects;
}

} // namespace zovuz
