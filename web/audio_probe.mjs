// Whether the served page plays its sound, through the DevTools protocol: the
// mixer's state (Module._tolvarin_audio_playing: 1 the music, 2, 4, 8 the effect
// slots, 16 the beep), the audio context's state, and the loudness of what SDL
// hands the browser, before and after the player's first key press, and while
// the beep (P) sounds.
// Usage: node --experimental-websocket web/audio_probe.mjs DEVTOOLS_PORT PAGE_URL [--suspend]
import { connect, sleep } from "./devtools.mjs";

const [port, pageUrl] = process.argv.slice(2);
const { send, evaluate, until, navigate, close } = await connect(port);
const key = (type, code, keyCode, text) =>
  send("Input.dispatchKeyEvent", { type, key: code, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, text });

// Wraps SDL's audio callback once it exists: the RMS of every buffer it fills.
const watch = `(() => {
  const node = Module.SDL2 && Module.SDL2.audio && Module.SDL2.audio.scriptProcessorNode;
  if (!node || node.tolvarinWatched) return !!node;
  const fill = node.onaudioprocess;
  Module.audioBuffers = 0; Module.audioSquares = 0; Module.audioSamples = 0;
  node.onaudioprocess = (e) => {
    fill(e);
    Module.audioBuffers++;
    for (let c = 0; c < e.outputBuffer.numberOfChannels; c++)
      for (const s of e.outputBuffer.getChannelData(c)) { Module.audioSquares += s * s; Module.audioSamples++; }
  };
  node.tolvarinWatched = true;
  return true;
})()`;
const state = `(() => {
  const ctx = Module.SDL2 && Module.SDL2.audioContext;
  const rms = Module.audioSamples ? Math.sqrt(Module.audioSquares / Module.audioSamples) : 0;
  const r = { playing: Module._tolvarin_audio_playing(), context: ctx ? ctx.state : "none",
    rate: ctx ? ctx.sampleRate : 0, buffers: Module.audioBuffers, rmsDb: rms ? Number((20 * Math.log10(rms)).toFixed(1)) : null };
  Module.audioBuffers = 0; Module.audioSquares = 0; Module.audioSamples = 0;
  return r;
})()`;

// A question left open by an earlier run would hold the page.
await send("Page.handleJavaScriptDialog", { accept: true });
await navigate(pageUrl);
// A new game from the start page: Start, and Yes to starting without a file.
await until("!document.getElementById('setup').hidden");
await evaluate(`document.querySelector('[data-control="9"]').click()`);
await until("document.getElementById('box').open");
await evaluate("[...document.querySelectorAll('#box-buttons button')].find((b) => b.textContent == 'Yes').click()");
await until("typeof Module === 'object' && Module.framesPresented > 0");
await until(watch);
// The start page is clicked from script, which is no gesture, so Chromium holds
// the sound until the key press; --suspend holds it here too, for a browser
// that would let it out at once.
if (process.argv.includes("--suspend")) await evaluate("Module.SDL2.audioContext.suspend().then(() => true)");
await sleep(2000);
const beforeKey = await evaluate(state);
await key("keyDown", "ArrowRight", 39);
await sleep(200);
await key("keyUp", "ArrowRight", 39);
await sleep(2000);
const afterKey = await evaluate(state);
await key("keyDown", "KeyP", 80, "p");
await sleep(30);
const duringBeep = await evaluate(state);
await key("keyUp", "KeyP", 80);
console.log(JSON.stringify({ beforeKey, afterKey, duringBeep }));
close();
