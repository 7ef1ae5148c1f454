// Drives the served page in headless Chromium through the DevTools protocol, in
// real time: the time to the start page and, after Start (Yes, without a save
// file), to the first frame, the frames presented over a span,
// a key held for a while, and screenshots before and after it.
// The canvases that the page kept (its ?shot=) are written as OUT_PREFIXframe-K.rgba.
// With CHROMIUM_PID, the CPU time of that process and all below it over the span
// as a share of one core (from /proc; Linux).
// Usage: node --experimental-websocket web/probe.mjs DEVTOOLS_PORT PAGE_URL OUT_PREFIX [CHROMIUM_PID]
import { readdirSync, readFileSync, writeFileSync } from "node:fs";

import { connect, sleep } from "./devtools.mjs";

const [port, pageUrl, outPrefix, chromiumPid] = process.argv.slice(2);

// User and system clock ticks of a process and all its descendants.
function treeTicks(rootPid) {
  const parent = new Map(), ticks = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^[0-9]+$/.test(entry)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${entry}/stat`, "utf8");
    } catch {
      continue;  // gone meanwhile
    }
    // The fields after the command's name, which may hold spaces: state ppid ... utime stime.
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    parent.set(entry, fields[1]);
    ticks.set(entry, Number(fields[11]) + Number(fields[12]));
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p && p !== "0"; p = parent.get(p))
      if (p === String(rootPid)) {
        total += t;
        break;
      }
  }
  return total;
}
const ticksPerSecond = 100;  // USER_HZ on Linux

const { send, evaluate, close } = await connect(port);
const shot = async (name) => {
  const reply = await send("Page.captureScreenshot", { format: "png" });
  writeFileSync(`${outPrefix}${name}.png`, Buffer.from(reply.result.data, "base64"));
};
const key = (type, code, keyCode) =>
  send("Input.dispatchKeyEvent", { type, key: code, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });

// The page's files as on a first visit, not from an earlier run's cache.
await send("Network.enable");
await send("Network.clearBrowserCache");
await send("Page.enable");
await send("Runtime.enable");
const started = Date.now();
await send("Page.navigate", { url: pageUrl });
const waitFor = async (expression, what) => {
  while (!(await evaluate(`(() => { try { return ${expression}; } catch { return false; } })()`))) {
    if (Date.now() - started > 20000) throw new Error(`no ${what} after 20 s`);
    await sleep(5);
  }
};
// The start page first; then Start, and Yes to a game without a save file.
await waitFor("!document.getElementById('setup').hidden", "start page");
const startPageWallMs = Date.now() - started;
await evaluate(`document.querySelector('[data-control="9"]').click()`);
await waitFor("document.getElementById('box').open", "question");
await evaluate("[...document.querySelectorAll('#box-buttons button')].find((b) => b.textContent == 'Yes').click()");
const clicked = Date.now();
await waitFor("Module.framesPresented > 0", "frame");
const firstFrameWallMs = Date.now() - started;
const firstFrameAfterStartMs = Date.now() - clicked;
const firstFramePageMs = await evaluate("Module.firstFrameMs");
await sleep(2000);
const spanStart = { wall: Date.now(), frames: await evaluate("Module.framesPresented"), ticks: chromiumPid ? treeTicks(chromiumPid) : 0 };
await sleep(5000);
const spanEnd = { wall: Date.now(), frames: await evaluate("Module.framesPresented"), ticks: chromiumPid ? treeTicks(chromiumPid) : 0 };
await shot("before-key");
await key("keyDown", "ArrowRight", 39);
await sleep(1500);
await key("keyUp", "ArrowRight", 39);
await sleep(300);
await shot("after-key");
// One canvas a message: all at once is too large for one reply.
for (const frame of await evaluate("Object.keys(Module.shots)"))
  writeFileSync(`${outPrefix}frame-${frame}.rgba`, Buffer.from(await evaluate(`Module.shots[${frame}]`), "base64"));
const framesPerSecond = ((spanEnd.frames - spanStart.frames) * 1000) / (spanEnd.wall - spanStart.wall);
const spanSeconds = (spanEnd.wall - spanStart.wall) / 1000;
const cpuShareOfCore = chromiumPid ? Number(((spanEnd.ticks - spanStart.ticks) / ticksPerSecond / spanSeconds).toFixed(2)) : null;
console.log(JSON.stringify({ startPageWallMs, firstFrameAfterStartMs, firstFrameWallMs, firstFramePageMs: Math.round(firstFramePageMs), framesPerSecond: Number(framesPerSecond.toFixed(2)), cpuShareOfCore }));
close();
