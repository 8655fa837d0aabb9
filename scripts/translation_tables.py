#!/usr/bin/env python3
"""Writes the tables of the translated languages into patch/texts.cc and cli/cli_texts.cc, between
their BEGIN and END lines, from the reviewed translation files: for each text of the translators'
list ("## Id" then "text: " and the text with C escapes), whole help sections that the tables keep
in parts (the usage, the commands, the states), which this splits.

usage: scripts/translation_tables.py FOLDER_OF_THE_FILES [REPO]"""
import os, re, sys

LANG_DIR = sys.argv[1]
ROOT = sys.argv[2] if len(sys.argv) > 2 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

def load(path):
    d = {}; cur = None; order = []
    for line in open(path, encoding='utf-8'):
        line = line.rstrip('\n')
        if line.startswith('## '): cur = line[3:].strip(); order.append(cur)
        elif cur and line.startswith('text: '): d[cur] = line[6:]
    return d, order

DIALOG_IDS = ['StrawberryCaption', 'PotatoCaption', 'GeneratorFuelCaption', 'GeneratorPowerCaption',
              'SteelCaption', 'Normal', 'StrawberryModified', 'PotatoModified',
              'GeneratorFuelModified', 'GeneratorPowerModified', 'SteelModified', 'StrawberryWhat',
              'PotatoWhat', 'GeneratorFuelWhat', 'GeneratorPowerWhat', 'SteelWhat',
              'FileMissingMessage', 'OpenFailedMessage', 'ValueNotFoundMessage',
              'WriteFailedMessage', 'NotFoundStatus', 'BrokenLinkMessage', 'OtherNamesMessage',
              'BrokenLinkStatus', 'MissingFileStatus', 'UnopenableStatus', 'CloseCaption',
              'GameRunningMessage']
STATE_IDS = {'normal': 'StateNormal', 'modified': 'StateModified', 'other': 'StateOther',
             'missing': 'StateMissing', 'unopenable': 'StateUnopenable', 'busy': 'StateBusy',
             'not-found': 'StateNotFound', 'unwritable': 'StateUnwritable',
             'lock-taken': 'StateLockTaken', 'broken-link': 'StateBrokenLink',
             'hard-linked': 'StateHardLinked', 'unknown-version': 'StateUnknownVersion'}

# The words for counts ("{0} gameplay values"), from zero.
NUMBER_WORDS = {
    'ru': 'ноль одно два три четыре пять шесть семь восемь девять десять',
    'de': 'null eins zwei drei vier fünf sechs sieben acht neun zehn',
    'es-ES': 'cero uno dos tres cuatro cinco seis siete ocho nueve diez',
    'pt-BR': 'zero um dois três quatro cinco seis sete oito nove dez',
}
# The exit line names the game folder's failures too, which the source's English lacked.
HELP_EXIT = {
    'ru': 'Коды завершения: 0 — все строки обработаны; 1 — ошибка в одной из строк (её состояние см. выше)\\n'
          'или папка игры не найдена либо найдено несколько; 2 — ошибка в командной строке (ничего\\n'
          'не изменено).\\n',
    'de': 'Exit-Code: 0 alle Zeilen erledigt; 1 eine Zeile ist fehlgeschlagen (Zustand siehe oben), oder\\n'
          'kein oder mehrere Spielordner gefunden; 2 falscher Aufruf (es wird nichts geändert).\\n',
    'es-ES': 'Código de salida: 0, todas las filas se han completado; 1, alguna fila ha fallado (véase su\\n'
             'estado arriba), o no se ha encontrado ninguna carpeta del juego o se han encontrado varias;\\n'
             '2, uso incorrecto (no se cambia nada).\\n',
    'es-419': 'Código de salida: 0, todas las filas se completaron; 1, alguna fila falló (véase su\\n'
              'estado arriba), o no se encontró ninguna carpeta del juego o se encontraron varias;\\n'
              '2, uso incorrecto (no se cambia nada).\\n',
    'pt-BR': 'Código de saída: 0 todas as linhas concluídas; 1 alguma linha falhou (veja o estado acima),\\n'
             'ou nenhuma ou várias pastas do jogo foram encontradas; 2 uso incorreto (nada é alterado).\\n',
}
# Russian lists the languages to choose from as it lists the rows.
FIXES = {
    'ru': {'BadLanguage': "неподдерживаемый язык '{0}': укажите zh-Hans, zh, zh-Hant или en"},
}

TAGS = 'zh-Hans, zh, zh-Hant'
ROWS = 'strawberry, potato, generator-fuel, generator-power, steel-flammability'

def lines(text):
    parts = text.split('\\n')
    assert parts[-1] == '', text
    return [p + '\\n' for p in parts[:-1]]

def split(lang, t, number_word):
    out = {}
    for i in DIALOG_IDS:
        if i in t: out[i] = t[i]
    # Usage: "FIRST quillet OPTIONS status ...", "NEXT quillet OPTIONS toggle ...", ...
    if 'Usage' in t:
        u = lines(t['Usage'])
        first, rest = u[0].split('quillet ', 1)
        m = re.match(r'(\[-C [^\]]+\] \[--json\] \[--lang [^\]]+\] )(.*)\\n$', rest)
        out['UsageFirst'] = first; out['UsageOptions'] = m.group(1); out['UsageStatus'] = m.group(2)
        out['UsageNext'] = u[1].split('quillet ', 1)[0]
        for line, i in zip(u[1:4], ['UsageToggle', 'UsageSet', 'UsageReset']):
            after = line.split('quillet ', 1)[1]
            assert after.startswith(out['UsageOptions']), line
            out[i] = after[len(out['UsageOptions']):-2]
        out['UsageHelp'] = u[4].split('quillet ', 1)[1][:-2]
    if 'HelpIntro' in t:
        assert t['HelpIntro'].count(number_word) == 1, (lang, t['HelpIntro'])
        out['HelpIntro'] = t['HelpIntro'].replace(number_word, '{0}')
    if 'HelpCommands' in t:
        ls = lines(t['HelpCommands'])
        out['HelpCommandsHeading'] = ls[0]
        cur = None; note = []
        for line in ls[1:]:
            m = re.match(r'  (status|toggle|set|reset) +(.*)$', line)
            if m:
                cur = 'Help' + m.group(1).capitalize(); out[cur] = m.group(2)
            elif line.startswith('          ') and cur:
                out[cur] += line
            else:
                cur = None; note.append(line)
        out['HelpCommandsNote'] = ''.join(note)
    if 'HelpOptions' in t:
        o = t['HelpOptions']
        out['HelpOptions'] = re.sub(r'zh-Hans \([^)]*\), zh-Hant, en', '{0}', o)
        assert out['HelpOptions'] != o
        m = re.search(r'zh-Hans (\([^)]*zh\))', o)
        out['TagWithAlias'] = '{0} ' + m.group(1).replace('zh', '{1}')
    for i in ['HelpRowsHeading', 'HelpRowLine', 'HelpValuesLine', 'EveryVersion', 'VersionsFrom',
              'VersionsRange', 'HelpVersions', 'HelpOutput', 'VersionLicence', 'RunHelp',
              'NotACommandDidYouMean', 'UnknownOption', 'OptionNeedsFolder', 'NeedsRows',
              'SetNeedsState', 'TakesNoRows', 'CannotEnter', 'CannotWriteOutput', 'ForeignFormer',
              'LockTaken', 'LockUnmakeable', 'Waiting', 'NothingToReset', 'NothingChanged',
              'CannotRead', 'CannotChange', 'NotWritten', 'ReadOnly', 'WhyNoFile', 'WhyNoFolder',
              'WhyNotAFolder', 'WhyNotEnterable', 'WhyPermissionDenied', 'WhyReadOnlyFile',
              'WhyReadOnlyFolder', 'WhyHeld', 'WhyLockBusy', 'WhyBrokenLink', 'WhyOtherNames',
              'WhyValueNotThere', 'WhyWriteFailed', 'WithSystemText', 'UsingGameFolder',
              'NotGameFolder', 'SeveralGameFolders', 'PassedOver', 'GameRunningChanged',
              'GameRunningStatus', 'GameRunningMore',
              # issue 34's, kept for the merge
              'UnknownVersionMessage', 'WhyUnresolvable', 'EraNoVersionFile',
              'EraUnknownVersionWord', 'EraPlantsMissing', 'EraPlantsEmpty',
              'EraPlantsUnreadable', 'EraPlantsNoPlants']:
        if i in t: out[i] = t[i]
    if 'HelpStates' in t:
        ls = lines(t['HelpStates'])
        out['HelpStatesHeading'] = ls[0]
        cur = None
        for line in ls[1:]:
            m = re.match(r'  ([a-z-]+) +[01]  (.*)$', line)
            if m: cur = STATE_IDS[m.group(1)]; out[cur] = m.group(2)
            else:
                assert line.startswith('                 '), line; out[cur] += line
    if 'NoCommand' in t:
        out['NoCommand'] = re.sub(r'status, toggle, set \S+ reset', '{0}', t['NoCommand'])
        assert '{0}' in out['NoCommand']
    if 'NotACommand' in t:
        out['NotACommand'] = re.sub(r'status, toggle, set, reset \S+ help', '{1}', t['NotACommand'])
        assert '{1}' in out['NotACommand']
    for i in ['OptionNeedsLanguage', 'BadLanguage']:
        if i in t:
            s = re.sub(TAGS + r'( \S+ | )en', '{1}', t[i])
            assert '{1}' in s, (lang, t[i]); out[i] = s
    if 'OptionNeedsLanguage' in t:
        m = re.search(r'zh-Hant( \S+ )en', t['OptionNeedsLanguage'])
        out['ListOr'] = '{0}' + m.group(1) + '{1}'
    if 'NotARow' in t:
        s = t['NotARow']
        assert s.count(ROWS) == 1 and s.endswith('5'), s
        out['NotARow'] = s.replace(ROWS, '{1}')[:-1] + '{2}'
        out['ListSeparator'] = ', '
    return out

ALL = {}
for lang in ['ru', 'de', 'es-ES', 'pt-BR']:
    t, _ = load(f'{LANG_DIR}/{lang}.txt')
    t.update(FIXES.get(lang, {}))
    nw = NUMBER_WORDS[lang].split()[5]
    o = split(lang, t, nw)
    o['NumberWords'] = NUMBER_WORDS[lang]
    o['HelpExit'] = HELP_EXIT[lang]
    ALL[lang] = o
base, _ = load(f'{LANG_DIR}/es-ES.txt')
var, _ = load(f'{LANG_DIR}/es-419.txt')
full = dict(base); full.update(var)
o = split('es-419', full, 'cinco')
o['NumberWords'] = NUMBER_WORDS['es-ES']
o['HelpExit'] = HELP_EXIT['es-419']
ALL['es-419'] = {k: v for k, v in o.items() if ALL['es-ES'].get(k) != v}

NAMES = [('ru', 'kRussian', 'Russian'), ('de', 'kGerman', 'German'),
         ('es-ES', 'kSpanishSpain', 'Spanish of Spain'),
         ('es-419', 'kSpanishLatinAmerica', 'Spanish of Latin America'),
         ('pt-BR', 'kBrazilianPortuguese', 'Brazilian Portuguese')]

def enum_ids(path, name):
    src = open(path, encoding='utf-8').read()
    body = re.search(r'enum class ' + name + r' : int \{(.*?)\n\};', src, re.S).group(1)
    body = re.sub(r'//[^\n]*', '', body)
    ids = [x.strip() for x in body.split(',') if x.strip()]
    assert ids[-1] == 'Count'
    return ids[:-1]

def literal(text):
    pieces = re.findall(r'.*?\\n|.+$', text)
    return '\n     '.join('u"%s"' % p for p in pieces)

def entries(ids, table, indent='    '):
    out = []
    for i in ids:
        if i in table: out.append('%s{%s, %s},' % (indent, i, literal(table[i])))
    return '\n'.join(out)

def block(ids, entry):
    parts = ['// BEGIN the tables made from the reviewed translations '
             '(scripts/translation_tables.py)']
    for tag, var, name in NAMES:
        t = ALL[tag]
        if tag == 'es-419':
            parts.append('// %s: only what differs from Spain\'s, such as the potato (papa).' % name)
            parts.append('constexpr auto %s = WithChanges(kSpanishSpain, {\n%s\n});' %
                         (var, entries(ids, t)))
        else:
            missing = [i for i in ids if i not in t]
            assert not missing, (tag, missing)
            parts.append('// %s.' % name)
            parts.append('constexpr std::array<%s, %s> %s = {{\n%s\n}};' %
                         (entry, 'kTextIdCount' if entry == 'TextEntry' else 'kCliTextIdCount', var,
                          entries(ids, t)))
    parts.append('// END the tables made from the reviewed translations')
    return '\n\n'.join(parts) + '\n'

for path, enum, entry in [('patch/texts.cc', 'TextId', 'TextEntry'),
                          ('cli/cli_texts.cc', 'CliTextId', 'CliTextEntry')]:
    ids = enum_ids(ROOT + '/' + ('patch/texts.h' if enum == 'TextId' else 'cli/cli_texts.h'), enum)
    src = open(ROOT + '/' + path, encoding='utf-8').read()
    new = block(ids, entry)
    if '// BEGIN the tables made' in src:
        src = re.sub(r'// BEGIN the tables made.*?// END the tables made[^\n]*\n', lambda m: new, src, flags=re.S)
    else:
        anchor = src.index('static_assert(InIdOrder(')
        src = src[:anchor] + new + '\n' + src[anchor:]
    open(ROOT + '/' + path, 'w', encoding='utf-8').write(src)
