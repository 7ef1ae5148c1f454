// The saves in a real browser when things go wrong: a broken save file brought
// in is refused with the game's own reader's message and the browser's save of
// that name stays byte for byte; IndexedDB that cannot be read, or that refuses
// a write (a full quota), is said on the page, and a save the page could not
// read back is never deleted by a later copy; "Download save" before the game
// has saved says so, and the keyboard then still walks the player, as it does
// after a click on the picture.
// Usage: node --experimental-websocket web/save_faults_test.mjs DEVTOOLS_PORT PAGE_URL DIR
// DIR holds keep.tvs and other.tvs, saves the game starts from, and cases/, one
// folder per broken save, each with its keep.tvs and "expected", the native
// game's message for it with the file called by its name alone.
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

import { check, failures } from "./checks.mjs";
import { connect, sleep } from "./devtools.mjs";

const [port, pageUrl, dir] = process.argv.slice(2);
const goodSave = join(dir, "keep.tvs");
const otherSave = join(dir, "other.tvs");
const casesDir = join(dir, "cases");
const fileName = "keep.tvs";
const saveName = "keep";
const origin = new URL(pageUrl).origin;
const page = await connect(port);

const q = JSON.stringify;
const control = (id) => `[data-control="${id}"]`;
const [kCommand1, kCommand3] = [9, 11];
const boxText = "document.getElementById('box-title').textContent + ' | ' + document.getElementById('box-text').textContent";
// The box now open, as "title | text"; then pressed with its first button (or one named).
async function answerBox(button = null) {
  await page.until("document.getElementById('box').open");
  const shown = await page.evaluate(boxText);
  const buttons = "[...document.querySelectorAll('#box-buttons button')]";
  await page.evaluate(button ? `${buttons}.find((b) => b.textContent == ${q(button)}).click()` : `${buttons}[0].click()`);
  await page.until(`!document.getElementById('box').open || ${boxText} != ${q(shown)}`);
  return shown;
}
async function bringIn(file) {
  const root = (await page.send("DOM.getDocument")).result.root.nodeId;
  const input = await page.send("DOM.querySelector", { nodeId: root, selector: "#save-file" });
  await page.send("DOM.setFileInputFiles", { nodeId: input.result.nodeId, files: [file] });
}
// The file of the browser's save folder as the page holds it, or null.
async function savedBytes(name) {
  const base64 = await page.evaluate(`(() => {
    const path = "/saves/" + ${q(name)};
    if (!FS.analyzePath(path).exists) return null;
    const bytes = FS.readFile(path);
    let text = "";
    for (const b of bytes) text += String.fromCharCode(b);
    return btoa(text);
  })()`);
  return base64 === null ? null : Buffer.from(base64, "base64");
}
const notice = () => page.evaluate("(n => n.hidden ? '' : n.textContent)(document.getElementById('saves-notice'))");
const keptAll = "!document.getElementById('box').open && !Module.page.keepingSaves()";
async function openPage(url = pageUrl) {
  await page.navigate(url);
  await page.until("!document.getElementById('setup').hidden");
}
const good = readFileSync(goodSave);

// A real press of the mouse on an element (it moves the focus as a player's does).
async function mouseOn(selector) {
  const [x, y] = await page.evaluate(`(r => [r.left + r.width / 2, r.top + r.height / 2])(document.querySelector(${q(selector)}).getBoundingClientRect())`);
  for (const type of ["mousePressed", "mouseReleased"])
    await page.send("Input.dispatchMouseEvent", { type, x, y, button: "left", clickCount: 1 });
}
async function holdRight(ms) {
  const key = { key: "ArrowRight", code: "ArrowRight", windowsVirtualKeyCode: 39, nativeVirtualKeyCode: 39 };
  await page.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...key });
  await sleep(ms);
  await page.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
  await sleep(100);
}
const place = () => page.evaluate("Module.ccall('tolvarin_player_place', 'string', [], [])");
const column = (where) => Number(where.split(" ")[1]);
const focused = () => page.evaluate("document.activeElement && document.activeElement.id");

// --- A broken save brought in over a good one: refused first, the good one kept.
await page.send("Storage.clearDataForOrigin", { origin, storageTypes: "indexeddb" });
await openPage();
await bringIn(goodSave);
check("the good save is brought in", await answerBox(), "Load Game | File accepted.");
await page.until(keptAll);
for (const name of readdirSync(casesDir).sort()) {
  const expected = readFileSync(join(casesDir, name, "expected"), "utf8").trim();
  await bringIn(join(casesDir, name, fileName));
  check(`${name}: refused with the reader's message, before any question`, await answerBox(),
    `Load a save file | ${expected}\nThe file was not brought in; the saves of this browser are as they were.`);
  check(`${name}: no other box follows`, await page.evaluate("document.getElementById('box').open"), false);
  check(`${name}: the browser's save is as it was`, (await savedBytes(fileName))?.equals(good), true);
}
check("the reader's copies are gone", await page.evaluate("FS.readdir('/save-check').filter((n) => n != '.' && n != '..').length"), 0);
check("the start page's choice stays", await page.evaluate(`document.querySelector(${q(control(kCommand3))}).textContent`), saveName);
await openPage();
check("after a reload the kept save is as it was", (await savedBytes(fileName))?.equals(good), true);
check("no notice while the saves are kept", await notice(), "");

// --- IndexedDB that cannot be read (a private window, storage blocked): said on
// the page; and when it opens again later, the page's copy must not delete what
// it never read.
const blocked = await page.send("Page.addScriptToEvaluateOnNewDocument", {
  source: `(() => {
    const open = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function () {
      IDBFactory.prototype.open = open;
      throw new DOMException("The user denied permission to access the database.", "SecurityError");
    };
  })()`,
});
await openPage();
await page.send("Page.removeScriptToEvaluateOnNewDocument", { identifier: blocked.result.identifier });
check("storage that cannot be read is said on the page", await notice(),
  (s) => s.startsWith("This browser does not keep the saves: the saves kept in its storage could not be read (SecurityError"));
await bringIn(otherSave);
check("a save brought in still plays in this page", await answerBox(), "Load Game | File accepted.");
await sleep(300);
check("the notice stays", await notice(), (s) => s.includes("could not be read"));
await openPage();
check("the save it could not read is still kept", (await savedBytes(fileName))?.equals(good), true);
check("the save brought in then was not kept, as said", await savedBytes("other.tvs"), null);

// --- A write that the browser refuses: a full quota aborts the copy's
// transaction as it commits (DevTools' quota override does so only now and
// then, so the test aborts it itself). Said on the page; the next copy that
// succeeds takes the notice away.
await openPage();
await page.evaluate(`(() => {
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function () {
    const request = put.apply(this, arguments);
    IDBObjectStore.prototype.put = put;
    this.transaction.abort();
    return request;
  };
})()`);
await bringIn(otherSave);
check("a save brought in with the storage full", await answerBox(), "Load Game | File accepted.");
await page.until(keptAll);
check("the refused write is said on the page", await notice(),
  (s) => s.startsWith("This browser does not keep the saves: the saves could not be written to its storage"));
check("and not kept", await page.evaluate(`new Promise((done) => {
  const request = IDBFS.dbs["/saves"].transaction(["FILE_DATA"], "readonly").objectStore("FILE_DATA").getAllKeys();
  request.onsuccess = () => done(request.result.includes("/saves/other.tvs"));
})`), false);
await bringIn(otherSave);
check("replacing it asks", await answerBox("Yes"), (s) => s.startsWith("Load a save file | This browser has a save"));
check("and then it is chosen", await answerBox(), "Load Game | File accepted.");
await page.until(keptAll);
check("a copy that succeeds takes the notice away", await notice(), "");
await openPage();
check("and keeps the save", (await savedBytes("other.tvs"))?.equals(readFileSync(otherSave)), true);

// --- "Download save" in a game that has not saved yet, in a browser without
// saves; the keyboard goes back to the game after it, and after a click on the
// picture.
await page.send("Storage.clearDataForOrigin", { origin, storageTypes: "indexeddb" });
// Room for the picture and the page's buttons below it.
await page.send("Emulation.setDeviceMetricsOverride", { width: 800, height: 640, deviceScaleFactor: 1, mobile: false });
await openPage();
await page.evaluate(`document.querySelector(${q(control(kCommand3))}).click()`);
await page.until("document.getElementById('box').open && !document.getElementById('box-field').hidden");
await page.evaluate("document.getElementById('box-field').value = 'fresh'");
await page.evaluate("document.querySelector('#box-buttons button').click()");
check("a new save name", await answerBox(), "Load Game | File to be created");
await page.evaluate(`document.querySelector(${q(control(kCommand1))}).click()`);
await page.until("typeof Module == 'object' && Module.framesPresented > 90");
check("the game has the keyboard", await focused(), "canvas");
await mouseOn("#download");
check("Download save before any save says so", await answerBox(), "Download | There is no save in this browser yet.");
check("the keyboard is the game's again", await focused(), "canvas");
let before = await place();
await holdRight(600);
let after = await place();
check(`the arrow then walks the player (${before} to ${after})`, column(after) > column(before), true);
// The focus elsewhere on the page, then a click on the picture.
await page.evaluate("document.getElementById('download').focus()");
await mouseOn("#canvas");
check("a click on the picture gives the game the keyboard", await focused(), "canvas");
before = await place();
await holdRight(600);
after = await place();
check(`and the arrow walks the player (${before} to ${after})`, column(after) > column(before), true);
await page.send("Emulation.clearDeviceMetricsOverride");

// The failures above were meant; the console's own words for them are not faults.
const unmeant = page.problems.filter((p) => !/^tolvarin: the saves (kept in its storage could not be read|could not be written)/.test(p));
check("no other errors on the page", unmeant, (p) => p.length == 0);
page.close();
if (failures()) {
  console.error(`save faults test: ${failures()} failed`);
  process.exit(1);
}
console.log("save faults test: all passed");
