'use strict';
// The SCORM 1.2 package (build-web/opravitelnost-VERSION-scorm12.zip) held
// to what an LMS checks on upload: imsmanifest.xml at the root of the ZIP,
// well-formed, in the content packaging's namespaces and element order,
// schema "ADL SCORM" version 1.2, one organization whose one item launches
// one SCO, identifiers unique and of XML's ID form, every reference
// resolved, every file of the ZIP listed and every listed file in it; and
// the program in it the very bytes of the single file, with its licence
// notices, asking for nothing from elsewhere.
const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const lib = require('./lib.js');
const { packagePath, readZip } = require('./scorm_course.js');

const IMSCP = 'http://www.imsproject.org/xsd/imscp_rootv1p1p2';
const ADLCP = 'http://www.adlnet.org/xsd/adlcp_rootv1p2';
const XML = 'http://www.w3.org/XML/1998/namespace';

// The manifest as a tree of { ns, name, attributes: { 'ns|name': value },
// children, text }, parsed by Python's expat (namespace-aware, strict):
// a manifest that is not well-formed XML fails here.
function parseXml(bytes) {
  const script = `
import json, sys, xml.dom.minidom
def tree(e):
    attributes = {}
    for a in e.attributes.values():
        if a.namespaceURI == "http://www.w3.org/2000/xmlns/":
            continue
        attributes[(a.namespaceURI or "") + "|" + a.localName] = a.value
    return {"ns": e.namespaceURI, "name": e.localName, "attributes": attributes,
            "children": [tree(c) for c in e.childNodes if c.nodeType == c.ELEMENT_NODE],
            "text": "".join(c.data for c in e.childNodes if c.nodeType in (c.TEXT_NODE, c.CDATA_SECTION_NODE)).strip()}
try:
    document = xml.dom.minidom.parseString(sys.stdin.buffer.read())
except Exception as error:
    print(json.dumps({"error": str(error)}))
else:
    print(json.dumps({"root": tree(document.documentElement)}))
`;
  const parsed = JSON.parse(execFileSync('python3', ['-c', script], { input: bytes, timeout: 30000 }).toString('utf8'));
  return parsed;
}

// The children each element of the content packaging may have, in their
// order (IMS CP 1.1.2 with ADL's SCORM 1.2 extensions), and its attributes.
// A name the schemas do not know, or one out of its place, is a fault an
// upload's validation reports.
const ELEMENTS = {
  manifest: { children: ['metadata', 'organizations', 'resources', 'manifest'], attributes: ['identifier', 'version', `${XML}|base`] },
  metadata: { children: ['schema', 'schemaversion', `${ADLCP}|location`], attributes: [] },
  organizations: { children: ['organization'], attributes: ['default'] },
  organization: { children: ['title', 'item', 'metadata'], attributes: ['identifier', 'structure'] },
  item: { children: ['title', 'item', 'metadata', `${ADLCP}|prerequisites`, `${ADLCP}|maxtimeallowed`,
    `${ADLCP}|timelimitaction`, `${ADLCP}|datafromlms`, `${ADLCP}|masteryscore`], attributes: ['identifier', 'identifierref', 'isvisible', 'parameters'] },
  resources: { children: ['resource'], attributes: [`${XML}|base`] },
  resource: { children: ['metadata', 'file', 'dependency'], attributes: ['identifier', 'type', 'href', `${XML}|base`, `${ADLCP}|scormtype`] },
  file: { children: ['metadata'], attributes: ['href'] },
  dependency: { children: [], attributes: ['identifierref'] },
  schema: { children: [], attributes: [] },
  schemaversion: { children: [], attributes: [] },
  title: { children: [], attributes: [] },
};
const qualified = (e) => (e.ns === IMSCP ? e.name : `${e.ns}|${e.name}`);
const attributeName = (key) => (key.startsWith('|') ? key.slice(1) : key);

// Every element known, its children in the schema's order, its attributes
// known; the problems found, with where.
function structureProblems(element, where = 'manifest') {
  const problems = [];
  const rule = element.ns === IMSCP ? ELEMENTS[element.name] : null;
  if (!rule) {
    if (element.ns !== ADLCP) problems.push(`${where}: element ${qualified(element)} is not of the content packaging`);
    return problems;
  }
  for (const key of Object.keys(element.attributes))
    if (!rule.attributes.includes(attributeName(key))) problems.push(`${where}: unknown attribute ${attributeName(key)}`);
  let place = 0;
  for (const child of element.children) {
    const at = rule.children.indexOf(qualified(child));
    if (at < 0) problems.push(`${where}: ${qualified(child)} may not stand in ${element.name}`);
    else if (at < place) problems.push(`${where}: ${qualified(child)} stands after ${rule.children[place]}, out of the schema's order`);
    else place = at;
    problems.push(...structureProblems(child, `${where}/${qualified(child)}`));
  }
  return problems;
}

// An xs:ID (and xs:IDREF): an NCName.
const NCNAME = /^[A-Za-z_][A-Za-z0-9._-]*$/;
const children = (e, name) => e.children.filter((c) => c.ns === IMSCP && c.name === name);
const only = (e, name, where) => {
  const found = children(e, name);
  assert.equal(found.length, 1, `${where} has ${found.length} ${name} elements, expected one`);
  return found[0];
};
function walk(e, visit) {
  visit(e);
  for (const c of e.children) walk(c, visit);
}

describe('the SCORM 1.2 package', () => {
  let entries, manifest;
  before(() => {
    entries = readZip(packagePath());
    assert.ok('imsmanifest.xml' in entries, `imsmanifest.xml is not at the root of the ZIP: ${Object.keys(entries).join(', ')}`);
    const parsed = parseXml(entries['imsmanifest.xml']);
    assert.ok(!parsed.error, `imsmanifest.xml is not well-formed XML: ${parsed.error}`);
    manifest = parsed.root;
  });

  it('holds plain relative paths only', () => {
    const bad = Object.keys(entries).filter((name) => name.startsWith('/') || name.includes('\\') || name.split('/').includes('..') || /^[A-Za-z]:/.test(name));
    assert.deepEqual(bad, [], 'names an LMS would refuse or place outside the package');
  });

  it('declares UTF-8 and is a content packaging manifest of ADL SCORM 1.2', () => {
    assert.match(entries['imsmanifest.xml'].subarray(0, 100).toString('utf8'), /^<\?xml version="1\.0" encoding="UTF-8"\?>/);
    assert.deepEqual([manifest.ns, manifest.name], [IMSCP, 'manifest'], 'the root element');
    const metadata = only(manifest, 'metadata', 'manifest');
    assert.equal(only(metadata, 'schema', 'metadata').text, 'ADL SCORM');
    assert.equal(only(metadata, 'schemaversion', 'metadata').text, '1.2');
    lib.assertNone(structureProblems(manifest), 'the manifest breaks the schemas\' structure');
  });

  it('gives every element that needs one a unique identifier of ID form, and resolves every reference', () => {
    const problems = [];
    const ids = new Map();
    walk(manifest, (e) => {
      if (!['manifest', 'organization', 'item', 'resource'].includes(e.name) || e.ns !== IMSCP) return;
      const id = e.attributes['|identifier'];
      if (!id) problems.push(`${e.name} without an identifier`);
      else if (!NCNAME.test(id)) problems.push(`${e.name} identifier ${JSON.stringify(id)} is not of XML's ID form`);
      else if (ids.has(id)) problems.push(`identifier ${id} is given twice`);
      else ids.set(id, e);
    });
    const organizations = only(manifest, 'organizations', 'manifest');
    const chosen = ids.get(organizations.attributes['|default']);
    if (!chosen || chosen.name !== 'organization') problems.push(`organizations default ${JSON.stringify(organizations.attributes['|default'])} names no organization`);
    walk(manifest, (e) => {
      const ref = e.attributes['|identifierref'];
      if ((e.name === 'item' || e.name === 'dependency') && ref !== undefined && ids.get(ref)?.name !== 'resource')
        problems.push(`${e.name} ${e.attributes['|identifier'] || ''} refers to ${JSON.stringify(ref)}, which is no resource`);
    });
    lib.assertNone(problems, 'identifiers and references');
  });

  it('has one organization whose one item launches one SCO, its launch file in the package', () => {
    const organization = only(only(manifest, 'organizations', 'manifest'), 'organization', 'organizations');
    assert.ok(only(organization, 'title', 'the organization').text, 'the organization has an empty title');
    const item = only(organization, 'item', 'the organization');
    assert.ok(only(item, 'title', 'the item').text, 'the item has an empty title');
    assert.deepEqual(children(item, 'item'), [], 'the item has items of its own');
    assert.notEqual(item.attributes['|isvisible'], 'false', 'the item is hidden');
    const resources = children(only(manifest, 'resources', 'manifest'), 'resource');
    const sco = resources.find((r) => r.attributes['|identifier'] === item.attributes['|identifierref']);
    assert.ok(sco, 'the item launches no resource');
    assert.equal(sco.attributes[`${ADLCP}|scormtype`], 'sco', 'the item\'s resource is not a SCO');
    assert.equal(sco.attributes['|type'], 'webcontent');
    assert.deepEqual(resources.filter((r) => r.attributes[`${ADLCP}|scormtype`] === 'sco').length, 1, 'SCOs in the package');
    const launch = sco.attributes['|href'];
    assert.ok(launch && launch in entries, `the SCO launches ${JSON.stringify(launch)}, which is not in the package`);
    for (const r of resources) assert.ok(['sco', 'asset'].includes(r.attributes[`${ADLCP}|scormtype`]), `resource ${r.attributes['|identifier']}: adlcp:scormtype ${r.attributes[`${ADLCP}|scormtype`]}`);
  });

  it('lists every file of the ZIP, and holds every file it lists', () => {
    const listed = [];
    walk(manifest, (e) => {
      if (e.ns === IMSCP && e.name === 'file') listed.push(e.attributes['|href']);
    });
    const files = Object.keys(entries).filter((name) => !name.endsWith('/') && name !== 'imsmanifest.xml').sort();
    assert.deepEqual([...new Set(listed)].sort(), files, 'the files listed in the manifest, against those of the ZIP');
    assert.equal(listed.length, new Set(listed).size, 'a file is listed twice');
  });

  it('carries the single file\'s very bytes as its launch file, and the licence notices', () => {
    const item = only(only(only(manifest, 'organizations', 'manifest'), 'organization', 'organizations'), 'item', 'organization');
    const sco = children(only(manifest, 'resources', 'manifest'), 'resource').find((r) => r.attributes['|identifier'] === item.attributes['|identifierref']);
    const single = fs.readFileSync(path.join(lib.settings.web, 'opravitelnost.html'));
    assert.ok(entries[sco.attributes['|href']].equals(single), 'the launch file differs from build-web/opravitelnost.html');
    const source = path.join(__dirname, '../..');
    assert.ok(entries['LICENSE.txt']?.equals(fs.readFileSync(path.join(source, 'LICENSE'))), 'LICENSE.txt is not the licence');
    assert.ok(entries['THIRD-PARTY-NOTICES.txt']?.equals(fs.readFileSync(path.join(source, 'packaging/THIRD-PARTY-NOTICES'))),
      'THIRD-PARTY-NOTICES.txt is not the notices');
  });

  it('asks for nothing from another place', () => {
    // Addresses with a scheme and a host in what a browser would load:
    // attributes, CSS, the service worker's and the manifest's own.
    const problems = [];
    for (const [name, bytes] of Object.entries(entries)) {
      if (!/\.(html|js|css|webmanifest|svg|xml)$/.test(name)) continue;
      const text = bytes.toString('utf8');
      for (const match of text.matchAll(/(?:\b(?:src|href|action|srcset)\s*=\s*["']?|url\(\s*["']?|\b(?:fetch|import|importScripts)\(\s*["'])(\s*(?:https?:)?\/\/[^"')\s]+)/gi))
        problems.push(`${name}: ${match[1]}`);
    }
    lib.assertNone(problems, 'addresses elsewhere');
  });
});
