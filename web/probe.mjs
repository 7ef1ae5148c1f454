// Drives the served page in headless Chromium through the DevTools protocol, in
// real time: the time to the first frame, the frames presented over a span,
// a key held for a while, and screenshots before and after it.
// The canvases that the page kept (its ?shot=) are written as OUT_PREFIXframe-K.rgba.
// Usage: node --experimental-websocket web/probe.mjs DEVTOOLS_PORT PAGE_URL OUT_PREFIX
import { writeFileSync } from "node:fs";

import { connectToPage, sleep } from "./devtools.mjs";

const [port, pageUrl, outPrefix] = process.argv.slice(2);

const { send, evaluate, close } = await connectToPage(port);
const shot = async (name) => {
  const reply = await send("Page.captureScreenshot", { format: "png" });
  writeFileSync(`${outPrefix}${name}.png`, Buffer.from(reply.result.data, "base64"));
};
const key = (type, code, keyCode) =>
  send("Input.dispatchKeyEvent", { type, key: code, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });

await send("Page.enable");
await send("Runtime.enable");
const started = Date.now();
await send("Page.navigate", { url: pageUrl });
let firstFrameWallMs = null;
while (Date.now() - started < 20000) {
  if ((await evaluate("typeof Module === 'object' ? Module.framesPresented : 0")) > 0) {
    firstFrameWallMs = Date.now() - started;
    break;
  }
  await sleep(5);
}
const firstFramePageMs = await evaluate("Module.firstFrameMs");
await sleep(2000);
const spanStart = { wall: Date.now(), frames: await evaluate("Module.framesPresented") };
await sleep(5000);
const spanEnd = { wall: Date.now(), frames: await evaluate("Module.framesPresented") };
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
console.log(JSON.stringify({ firstFrameWallMs, firstFramePageMs: Math.round(firstFramePageMs), framesPerSecond: Number(framesPerSecond.toFixed(2)) }));
close();
