// Plays a headless script on the served page in headless Chromium (the page's
// ?script=) and writes the canvases its shot lines kept as OUT_DIR/NAME.rgba
// (640 x 480 RGBA). Waits for the page's own end of the script, not for a time:
// a slow machine takes longer and plays the same turns. Prints what it found
// as JSON; exits 1 when the script did not run to its end or the page reported
// an error (an exception, or console.error).
// Usage: node --experimental-websocket web/drive_script.mjs DEVTOOLS_PORT PAGE_URL OUT_DIR [TIMEOUT_S]
import { mkdirSync, writeFileSync } from "node:fs";

import { connect } from "./devtools.mjs";

const [port, pageUrl, outDir, timeoutText = "600"] = process.argv.slice(2);
const { evaluate, until, navigate, problems, close } = await connect(port);
const started = Date.now();
await navigate(pageUrl);
const endedOrNull = "typeof Module === 'object' && Module.scriptEnded != null";
await until(endedOrNull, Number(timeoutText) * 1000).catch(() => {});
const ended = await evaluate("typeof Module === 'object' ? Module.scriptEnded : null");
const seconds = (Date.now() - started) / 1000;
mkdirSync(outDir, { recursive: true });
const shots = ended ? await evaluate("Object.keys(Module.scriptShots)") : [];
// One canvas a message: all at once is too large for one reply.
for (const name of shots)
  writeFileSync(`${outDir}/${name}.rgba`, Buffer.from(await evaluate(`Module.scriptShots[${JSON.stringify(name)}]`), "base64"));
console.log(JSON.stringify({ ended, shots, seconds: Number(seconds.toFixed(1)), problems }));
close();
process.exit(ended == "script done" && problems.length == 0 ? 0 : 1);
