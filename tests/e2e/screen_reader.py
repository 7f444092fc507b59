"""Reads the running program through AT-SPI, as a screen reader does, and
checks what it is told: the name and description of every control of the
main window, of one Orakel 1915 page and of the list window.

Run by test_screen_reader.sh inside a private D-Bus session; the program is
already running. Argument: the folder of the Orakel texts. Exit status 0
when everything is as expected; every fault is printed."""
import collections
import os
import re
import sys
import time

import pyatspi

APP_NAME = "MorvelinLumivarken"
SUITS = ["Ruiten", "Klaver", "Harten", "Schoppen"]
RANKS = ["Aas", "Twee", "Drie", "Vier", "Vijf", "Zes", "Zeven", "Acht", "Negen",
         "Tien", "Boer", "Vrouw", "Heer"]
faults = []


def fault(text):
    faults.append(text)
    print("FAIL: " + text)


def expect(what, got, wanted):
    if got != wanted:
        fault("%s: %r, expected %r" % (what, got, wanted))


class Node:
    """One object of the tree as read once: every question to the bus is a
    round trip, and the windows are looked at many times."""

    def __init__(self, acc):
        self.acc = acc
        self.role = acc.getRoleName()
        self.name = acc.name
        self.description = acc.description
        self.showing = acc.getState().contains(pyatspi.STATE_SHOWING)
        self.children = [Node(c) for c in acc if c is not None]

    def __iter__(self):
        return iter(self.children)


def role(node):
    return node.role


def showing(node):
    return node.showing


def walk(node):
    yield node
    for child in node:
        yield from walk(child)


def controls(window, *roles):
    return [a for a in walk(window) if role(a) in roles]


def wait_for(what, find, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    print("FAIL: %s never appeared" % what)
    sys.exit(1)


def application():
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP_NAME:
                return app
    return wait_for("the program on the accessibility bus", find)


def window(app, title):
    """The window read as it is now."""
    def find():
        for w in app:
            if w is not None and w.name == title and \
                    w.getState().contains(pyatspi.STATE_SHOWING):
                return Node(w)
    return wait_for("window " + title, find)


def press(window, name):
    buttons = [b for b in controls(window, "push button") if b.name == name and showing(b)]
    if not buttons:
        print("FAIL: no button %r to press" % name)
        sys.exit(1)
    actions = buttons[0].acc.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == "Press":
            actions.doAction(i)
            return
    print("FAIL: button %r cannot be pressed" % name)
    sys.exit(1)


def text_of(node):
    text = node.acc.queryText()
    return text.getText(0, text.characterCount)


def read_oracle_tables(folder):
    """The Orakel texts: {(table, card): (heading, body)}, the body as one
    paragraph."""
    entries = {}
    for table in range(4):
        card, lines = None, []
        path = os.path.join(folder, "table-%d.txt" % table)
        with open(path, encoding="utf-8") as source:
            for line in source.read().split("\n") + [""]:
                line = line.strip()
                number = re.fullmatch(r"## (\d+)", line)
                if number:
                    card, lines = int(number.group(1)), []
                elif line.startswith("#"):
                    continue
                elif line:
                    lines.append(line)
                elif card is not None:
                    entries[(table, card)] = (lines[0], " ".join(lines[1:]))
                    card = None
    return entries


def card_name(card):
    return "%s %s" % (SUITS[(card - 1) // 13], RANKS[(card - 1) % 13])


def check_main_window(main):
    """Returns the numbers of cards 1 to 4 as the choosers and pictures say."""
    buttons = collections.Counter(
        (b.name, b.description) for b in controls(main, "push button"))
    expected = collections.Counter([
        ("Help", "Help (F1)"), ("Help", "Help (F1)"),
        ("LST", "Open Lijst"), ("Bew", "Bewaar de Legging (Ctrl+S)"),
        ("TxT", "Kopieer 4-kaart tekst naar klembord (Ctrl+C)"),
        ("Wissel labels", "Wissel Labels"), ("4K", "Wissel 10K / 4K (Ctrl++)"),
        ("Rnd", "Trek de kaarten! (Ctrl+N)"), ("Rnd.Trefwoord", ""), ("ORAKEL 1915", ""),
        ("Open Lijst", "Open de Bewaarlijst"), ("Bewaren", "Bewaar deze Legging (Ctrl+S)"),
        ("10x > Klembord", "Kopieer tekst naar clipboard (Ctrl+C)"),
        ("Magic Card ", "Totaal van 10 kaarten")])
    for missing in expected - buttons:
        fault("main window: no button named %r described %r" % missing)
    for unexpected in buttons - expected:
        fault("main window: a button named %r described %r" % unexpected)

    expect("radio group", [p.name for p in controls(main, "panel")], ["Labels"])
    expect("radio buttons", [r.name for r in controls(main, "radio button")],
           ["Geen", "Kaart Namen", "Basis Trefwoord"])

    # Each card picture is named by the label under it and described by its
    # hint; in the tree the label follows its picture.
    pictures = controls(main, "image", "label")
    images = [a for a in pictures if role(a) == "image"]
    expect("number of card pictures", len(images), 10)
    for i, image in enumerate(images):
        after = pictures[pictures.index(image) + 1]
        if not image.name or image.name != after.name:
            fault("card picture %d: named %r, its label reads %r" % (i + 1, image.name, after.name))
        if not image.description.strip():
            fault("card picture %d (%s): no description" % (i + 1, image.name))
    if not any(l.name.startswith("MC: ") for l in controls(main, "label")):
        fault("main window: no label reading 'MC: ...'")

    # The choosers are named; the chosen item is what their edit field reads.
    choosers = controls(main, "combo box")
    expect("choosers", [c.name for c in choosers], ["Kaart 1", "Kaart 2", "Kaart 3", "Deck"])
    cards = []
    for k, chooser in enumerate(choosers):
        fields = [c for c in chooser if role(c) == "text"]
        chosen = text_of(fields[0]) if fields else None
        items = [item.name for item in walk(chooser) if role(item) == "list item"]
        if chosen not in items:
            fault("chooser %r: value %r is none of its items" % (chooser.name, chosen))
            continue
        if k < 3:
            number = items.index(chosen) + 1
            cards.append(number)
            if not chosen.endswith(") " + images[k].name):
                fault("chooser %r reads %r, picture %d shows %r"
                      % (chooser.name, chosen, k + 1, images[k].name))
    expect("deck chooser's value", text_of([c for c in choosers[3] if role(c) == "text"][0]),
           "Speelkaarten")
    # Card 4 by its picture's name, looked up in the first chooser's items.
    items = [item.name for item in walk(choosers[0]) if role(item) == "list item"]
    fourth = [i + 1 for i, item in enumerate(items) if item.endswith(") " + images[3].name)]
    if len(fourth) != 1:
        fault("card 4 %r is not one item of the chooser" % images[3].name)
        fourth = [1]
    return cards + fourth


def check_oracle_page(app, main, cards, texts):
    press(main, "ORAKEL 1915")
    oracle = window(app, "Orakel 1915")
    table = (cards[0] - 1) // 13

    def check_page(image, table, card, what):
        heading, body = texts[(table, card)]
        expect(what + " name", image.name, card_name(card))
        expect(what + " description", image.description, body)

    images = controls(oracle, "image")
    expect("Orakel pictures", len(images), 3)
    for k, image in enumerate(images[:3]):
        check_page(image, table, cards[k], "Orakel page of card %d" % (k + 1))
    buttons = [(b.name, b.description) for b in controls(oracle, "push button")]
    expect("Orakel buttons", sorted(buttons), sorted([
        ("Laat het Orakel nog Eénmaal Spreken !", ""), ("Sluiten", ""), ("(Kaart 4)", "")]))

    # Card 4's page in the centre, read in the first table.
    press(oracle, "(Kaart 4)")
    time.sleep(0.2)
    oracle = window(app, "Orakel 1915")
    shown = [i for i in controls(oracle, "image") if showing(i)]
    expect("pictures shown after (Kaart 4)", len(shown), 1)
    if shown:
        check_page(shown[0], 0, cards[3], "card 4's Orakel page")

    # A random page, from one of the first three tables.
    press(oracle, "Laat het Orakel nog Eénmaal Spreken !")
    time.sleep(0.2)
    oracle = window(app, "Orakel 1915")
    shown = [i for i in controls(oracle, "image") if showing(i)]
    if len(shown) != 1:
        fault("pictures shown after the random entry: %d" % len(shown))
    else:
        page = shown[0]
        matches = [key for key, (heading, body) in texts.items()
                   if key[0] < 3 and body == page.description and card_name(key[1]) == page.name]
        if not matches:
            fault("random Orakel page %r reads %r, which is no entry of it"
                  % (page.name, page.description[:60]))
    press(oracle, "Sluiten")


def check_list_window(app, main, lines):
    press(main, "Open Lijst")
    listing = window(app, "MorvelinLijst.txt")
    buttons = sorted((b.name, b.description) for b in controls(listing, "push button"))
    expect("list window buttons", buttons, sorted([
        ("Wis Lijst", ""), ("Lijst naar Klembord", "Kopieer Lijst naar Geheugen"),
        ("Wis Selectie", "Selectie = Klik (+ Ctrl / Shift)"), ("Herstel", ""),
        ("Bewerk Opm.", "Bewerk geselecteerd Item"), ("Kies", "Of Dubbelklik op een keuze"),
        ("Sluit", ""), ("Prullenbak", "Gewiste en vervangen regels (Ctrl+Z)"),
        ("Exporteer…", "Neem de leggingen mee als CSV, HTML of PDF"),
        ("Bewaar Uitkomst", "Ook bewaard bij een andere regel of het sluiten")]))
    expect("list window labels", [l.name for l in controls(listing, "label")],
           ["Aantal vragen: %d" % len(lines), "Regel: 0", "Uitkomst:"])
    lists = controls(listing, "list")
    expect("list window lists", [l.name for l in lists], ["Bewaarde leggingen"])
    if lists:
        expect("lines of the list", [i.name for i in lists[0] if role(i) == "list item"], lines)


def main():
    texts = read_oracle_tables(sys.argv[1])
    with open("MorvelinLijst.txt", encoding="latin-1", newline="") as listed:
        lines = listed.read().split("\r\n")[:-1]
    app = application()
    main_window = window(app, "Quendrik vs 8.5")
    cards = check_main_window(main_window)
    check_oracle_page(app, main_window, cards, texts)
    check_list_window(app, main_window, lines)
    if faults:
        print("%d faults" % len(faults))
        sys.exit(1)
    print("a screen reader hears every control")


main()
