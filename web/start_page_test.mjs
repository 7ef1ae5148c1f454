// The start page and the saves in a real browser: the start-up dialog's rules and
// messages, a save file brought in, kept in IndexedDB across a reload of the
// page, chosen, played from and downloaded again byte for byte; the look switch,
// on by default, and a new game's frame in each look.
// Usage: node --experimental-websocket web/start_page_test.mjs DEVTOOLS_PORT PAGE_URL SAVE_FILE OUT_DIR LOOK_SHOTS
// PAGE_URL has ?shot=K; LOOK_SHOTS holds shaped.bmp and classic.bmp, the native
// headless shots of a new game after K turns with the page's seed.
// The browser must start with an empty profile (no saves kept yet).
import { spawnSync } from "node:child_process";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";

import { check, failures } from "./checks.mjs";
import { connect, sleep } from "./devtools.mjs";

const [port, pageUrl, saveFile, outDir, lookShots] = process.argv.slice(2);
const saveName = basename(saveFile).replace(/\.tvs$/, "");
const page = await connect(port);

const q = JSON.stringify;
const click = (selector) => page.evaluate(`document.querySelector(${q(selector)}).click()`);
const control = (id) => `[data-control="${id}"]`;
const [kCommand1, kCommand2, kCommand3, kLabel2] = [9, 10, 11, 2];
const caption = (id) => page.evaluate(`document.querySelector(${q(control(id))}).textContent`);
const boxOpen = () => page.evaluate("document.getElementById('box').open");
// The box now open, as "title | text"; then pressed with its first button (or one named).
async function answerBox(button = null) {
  await page.until("document.getElementById('box').open");
  const shown = await page.evaluate("document.getElementById('box-title').textContent + ' | ' + document.getElementById('box-text').textContent");
  const buttons = "[...document.querySelectorAll('#box-buttons button')]";
  await page.evaluate(button ? `${buttons}.find((b) => b.textContent == ${q(button)}).click()` : `${buttons}[0].click()`);
  await page.until("!document.getElementById('box').open || document.getElementById('box-text').textContent != ''");
  return shown;
}
async function typeIntoPrompt(text) {
  await page.until("document.getElementById('box').open && !document.getElementById('box-field').hidden");
  await page.evaluate(`document.getElementById('box-field').value = ${q(text)}`);
  await click("#box-buttons button");
}
async function loadFilename(name) {
  await click(control(kCommand3));
  await typeIntoPrompt(name);
  return answerBox();
}
async function openPage() {
  await page.navigate(pageUrl);
  await page.until("!document.getElementById('setup').hidden");
}

await page.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: outDir });

// --- The dialog's rules, as on the desktop.
await openPage();
check("the title's first frame is drawn", await page.evaluate("document.querySelector('canvas.title').getContext('2d').getImageData(0, 0, 180, 40).data.some((v, i) => i % 4 != 3 && v != 0)"), true);
check("an unsafe name", await loadFilename("../x"), (s) => s.startsWith('Load Game | The name "../x" cannot be used: '));
check("a new name", await loadFilename("webtest"), "Load Game | File to be created");
check("its caption", await caption(kCommand3), "*webtest");
check("no name", await loadFilename(""), "Load Game | File not loaded.");
check("the caption again", await caption(kCommand3), "Load Filename");
await click(control(kCommand2));
await typeIntoPrompt("wrong");
check("a wrong code", await answerBox(), "PassCode | Access Denied.");
await click(control(kCommand2));
await typeIntoPrompt("silvery truck");
check("the code with the seasons", await answerBox(), "PassCode | Access Granted.");
check("the dialog grows to show the credits", await page.evaluate("document.getElementById('setup-area').style.height"), "493px");
check("and thanks", await caption(kLabel2), (s) => s.startsWith("Thank you for playing my game!"));

// --- Starting without a file asks first; No keeps the dialog.
await click(control(kCommand1));
check("the question", await answerBox("No"), (s) => s.startsWith("No filename specified. | You have not specified a file."));
check("No keeps the dialog", await page.evaluate("!document.getElementById('setup').hidden"), true);

// --- A save file brought in from this computer, kept across a reload.
async function bringIn(file) {
  const input = await page.send("DOM.querySelector", {
    nodeId: (await page.send("DOM.getDocument")).result.root.nodeId,
    selector: "#save-file",
  });
  await page.send("DOM.setFileInputFiles", { nodeId: input.result.nodeId, files: [file] });
}
await bringIn(saveFile);
check("the save brought in is chosen", await answerBox(), "Load Game | File accepted.");
check("its caption", await caption(kCommand3), saveName);
// The copy to IndexedDB runs on after the box.
await page.until("!document.getElementById('box').open && !Module.page.keepingSaves()");
await openPage();
check("the save is kept across a reload", await loadFilename(saveName), "Load Game | File accepted.");

// --- Played from, and downloaded again as it was.
await click(control(kCommand1));
await page.until("typeof Module == 'object' && Module.framesPresented > 30");
check("the game plays", await page.evaluate("document.getElementById('canvas').hidden"), false);
await click("#download");
const downloaded = join(outDir, `${saveName}.tvs`);
for (let i = 0; i < 100 && !existsSync(downloaded); i++) await sleep(50);
check("the download is the save, byte for byte", existsSync(downloaded) && readFileSync(downloaded).equals(readFileSync(saveFile)), true);

// --- A save broken in the browser's own storage (one brought in is refused at
// once: web/save_faults_test.mjs): the start says what is wrong with which file,
// and the start page comes back.
await openPage();
await page.evaluate("FS.writeFile('/saves/broken.tvs', 'not a save\\n')");
check("a broken save is a file like any other", await loadFilename("broken"), "Load Game | File accepted.");
await click(control(kCommand1));
check("its start is refused with the file named", await answerBox(), (s) => s.startsWith("Tolvarin | /saves/broken.tvs"));
await page.until("!document.getElementById('setup').hidden");

// --- Starting without a file, answered Yes: a new game, drawn in the look the
// switch says. Its frame K (the page's ?shot=K) is the native headless shot of
// that look after K turns.
const shotFrame = Number(new URL(pageUrl).searchParams.get("shot"));
const lookSwitch = "document.getElementById('look-shaped')";
async function newGameFrame(look) {
  await click(control(kCommand1));
  check("the question again", await answerBox("Yes"), (s) => s.startsWith("No filename specified."));
  await page.until("Module.framesPresented > 0");
  check("Yes starts the game", await page.evaluate("document.getElementById('setup').hidden"), true);
  check("the switch goes with the start page", await page.evaluate(`${lookSwitch}.offsetParent == null`), true);
  await page.until(`Module.shots[${shotFrame}] != null`);
  const kept = join(outDir, `new-game-${look}.rgba`);
  writeFileSync(kept, Buffer.from(await page.evaluate(`Module.shots[${shotFrame}]`), "base64"));
  const compared = spawnSync("python3", [new URL("compare_shot.py", import.meta.url).pathname, kept, join(lookShots, `${look}.bmp`)], { encoding: "utf8" });
  check(`frame ${shotFrame} is the native ${look} shot`, (compared.stdout + compared.stderr).trim(), (said) => compared.status == 0 && said.startsWith("0 of"));
}
await openPage();
check("the look switch is shown", await page.evaluate(`${lookSwitch}.offsetParent != null`), true);
check("and on: the browser starts shaped", await page.evaluate(`${lookSwitch}.checked`), true);
await newGameFrame("shaped");

// The page keeps none of its choices across a reload (the music switch and the
// save chosen start afresh): the look switch neither, also where the browser
// would bring a form's state back.
await openPage();
await click("#look-shaped");
check("the switch taken off", await page.evaluate(`${lookSwitch}.checked`), false);
await page.evaluate("window.tolvarinLeft = true");
await page.send("Page.reload");
await page.until("typeof window.tolvarinLeft == 'undefined' && !document.getElementById('setup').hidden");
check("on again after a reload", await page.evaluate(`${lookSwitch}.checked`), true);
await click("#look-shaped");
await newGameFrame("classic");

check("no errors on the page", page.problems, (p) => p.length == 0);
page.close();
if (failures()) {
  console.error(`start page test: ${failures()} failed`);
  process.exit(1);
}
console.log("start page test: all passed");
