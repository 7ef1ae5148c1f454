// A game saved at an SFlag in the browser and played on after a reload of the
// page: a headless script (the page's ?script=) plays the walkthrough up to its
// first SFlag, whose save the page keeps in IndexedDB; the page is then loaded
// anew, the save chosen on the start page and the game started from it. The
// browser's save must be the native run's byte for byte, and the resumed game's
// canvas the native shot of a game started from that save.
// Usage: node --experimental-websocket web/saved_flag_test.mjs DEVTOOLS_PORT BASE_URL SCRIPT_NAME
//          SAVE_NAME SEED SHOT_FRAME NATIVE_SAVE OUT_DIR
// Writes OUT_DIR/resumed.rgba (the canvas at SHOT_FRAME) for the caller to compare.
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { connect, sleep } from "./devtools.mjs";

const [port, baseUrl, scriptName, saveName, seed, shotFrame, nativeSave, outDir] = process.argv.slice(2);
const page = await connect(port);
const q = JSON.stringify;
let failures = 0;
function check(what, ok, detail) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ": " + detail : ""}`);
  if (!ok) failures++;
}
function finish() {
  page.close();
  if (failures) {
    console.error(`saved flag test: ${failures} failed`);
    process.exit(1);
  }
  console.log("saved flag test: all passed");
  process.exit(0);
}

// 1. The walkthrough to its first SFlag, saved by the game in the page.
await page.navigate(`${baseUrl}?script=${scriptName}`);
await page.until("typeof Module == 'object' && Module.scriptEnded != null", 600000);
const ended = await page.evaluate("Module.scriptEnded");
check("the script plays to its end", ended == "script done", ended);
await page.until("!Module.page.keepingSaves()");
if (ended != "script done") finish();

// 2. A new page: the save is chosen on the start page, and the game resumes at the SFlag.
await page.navigate(`${baseUrl}?seed=${seed}&shot=${shotFrame}`);
await page.until("!document.getElementById('setup').hidden");
await page.evaluate("document.querySelector('[data-control=\"11\"]').click()");
await page.until("document.getElementById('box').open && !document.getElementById('box-field').hidden");
await page.evaluate(`document.getElementById('box-field').value = ${q(saveName)}; document.querySelector('#box-buttons button').click()`);
await page.until("document.getElementById('box').open && document.getElementById('box-field').hidden");
const said = await page.evaluate("document.getElementById('box-text').textContent");
check("the page kept the save across the reload", said == "File accepted.", said);
await page.evaluate("document.querySelector('#box-buttons button').click()");
await page.evaluate("document.querySelector('[data-control=\"9\"]').click()");
await page.until(`Module.shots[${Number(shotFrame)}] != null`);
writeFileSync(join(outDir, "resumed.rgba"), Buffer.from(await page.evaluate(`Module.shots[${Number(shotFrame)}]`), "base64"));

// 3. The save the browser wrote, downloaded: the native run's, byte for byte.
await page.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: outDir });
await page.evaluate("document.getElementById('download').click()");
const downloaded = join(outDir, `${saveName}.tvs`);
for (let i = 0; i < 100 && !existsSync(downloaded); i++) await sleep(50);
check(
  "the browser's save is the native run's",
  existsSync(downloaded) && readFileSync(downloaded).equals(readFileSync(nativeSave)),
  existsSync(downloaded) ? `${readFileSync(downloaded).length} bytes` : "nothing downloaded",
);
check("no errors on the page", page.problems.length == 0, page.problems.join(" / "));
finish();
