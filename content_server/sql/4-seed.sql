-- What every content database starts with. A type that the game knows is named after its ClassTypes value and has
-- the number that ObjectIds gives for that class; otherwise its game ids would not lead back to its objects.

-- The content server's own types ---------------------------------------------------------------------------------------

call cms.define_type('Workflow', 'Workflow', 3, 'cms', 'workflow', 'workflowid', managed => false);
alter table cms.workflow add column createdate timestamp not null default localtimestamp;

call cms.define_type('Workflow Step', 'Workflow step', 4, 'cms', 'workflowstep', 'workflowstepid', managed => false);
call cms.define_property('Workflow Step', 'Workflow', 'workflowid', 'bigint', 6, required => true,
  selection => 'select w.workflowid, o.name from cms.workflow w join cms.objectinfo o on o.objectid = w.workflowid');
call cms.define_property('Workflow Step', 'Order', 'ordinal', 'integer', 8, required => true);

call cms.define_type('Asset Group', 'Asset group', 5, 'cms', 'assetgroup', 'assetgroupid');

call cms.define_type('Object Type Asset', 'Asset kind', 6, 'cms', 'objecttypeassets', 'objecttypeassetid');
call cms.define_property('Object Type Asset', 'Object Type', 'objecttypeid', 'bigint', 6, required => true,
  selection => 'select objecttypeid, name from cms.objecttypes order by name');
call cms.define_property('Object Type Asset', 'Asset Type', 'assettypeid', 'bigint', 6, required => true,
  selection => 'select assettypeid, name from cms.assettypes order by name');
call cms.define_property('Object Type Asset', 'Required', 'isrequired', 'boolean', 2);
call cms.define_property('Object Type Asset', 'Order', 'ordinal', 'integer', 8);

call cms.define_type('Hierarchy', 'Hierarchy', 1201, 'rule', 'hierarchy', 'hierarchy_id', type_id => 2867272351745);
call cms.define_property('Hierarchy', 'Hierarchy', 'hierarchy', 'text', 1, required => true);

-- Items and stores -----------------------------------------------------------------------------------------------------

call cms.define_type('ItemCategory', 'Item category', 14, 'cms', 'itemcategory', 'itemcategoryid');
call cms.define_property('ItemCategory', 'Parent', 'parentid', 'bigint', 6, parent => true,
  selection => 'select c.itemcategoryid, o.name from cms.itemcategory c '
               'join cms.objectinfo o on o.objectid = c.itemcategoryid where not o.isdeleted order by o.name');

call cms.define_type('Item', 'Item', 15, 'cms', 'item', 'itemid');
call cms.define_property('Item', 'Category', 'itemcategoryid', 'bigint', 6,
  selection => 'select c.itemcategoryid, o.name from cms.itemcategory c '
               'join cms.objectinfo o on o.objectid = c.itemcategoryid where not o.isdeleted order by o.name');
call cms.define_property('Item', 'Price', 'price', 'integer', 8);
call cms.define_property('Item', 'Tradable', 'istradable', 'boolean', 2);

call cms.define_type('Store', 'Store', 1138, 'cms', 'store', 'storeid');
call cms.define_mapping('Store', 'Item', 'Items', 'store_item_map', valued => true);

-- Rules and awards -----------------------------------------------------------------------------------------------------

call cms.define_type('Ruled_Object', 'Ruled object', 1159, 'rule', 'ruled_object', 'ruled_object_id');
call cms.define_type('Award', 'Award', 1160, 'rule', 'award', 'award_id');
call cms.define_type('Award_Set', 'Award set', 1161, 'rule', 'award_set', 'award_set_id');
call cms.define_type('Rule', 'Rule', 1162, 'rule', 'rule', 'rule_id');
call cms.define_type('Rule_Set', 'Rule set', 1163, 'rule', 'rule_set', 'rule_set_id');
call cms.define_type('State_Object', 'State object', 1164, 'rule', 'state_object', 'state_object_id');
call cms.define_type('Award_Rule', 'Award rule', 1176, 'rule', 'award_rule', 'award_rule_id');

call cms.define_property('Ruled_Object', 'Object', 'object_id', 'bigint', 8);
call cms.define_property('State_Object', 'Object', 'object_id', 'bigint', 8);
call cms.define_property('Award', 'Item', 'itemid', 'bigint', 6,
  selection => 'select i.itemid, o.name from cms.item i '
               'join cms.objectinfo o on o.objectid = i.itemid where not o.isdeleted order by o.name');
call cms.define_property('Award', 'Quantity', 'quantity', 'integer', 8);
call cms.define_property('Award_Rule', 'Priority', 'priority', 'integer', 8);
-- A rule text links to hierarchies as [soft], {stateful} and <avatar>, with numbers and operators between them.
call cms.define_property('Rule', 'Rule', 'ruletext', 'text', 17,
  pattern => '\[(?<soft_link>[\w.]+)\]|\{(?<stateful_link>[\w.]+)\}|<(?<avatar_link>[A-Za-z][\w.]*)>|[-+*/<>=!&|()\d.\s]');

call cms.define_mapping('Rule_Set', 'Rule', 'Rules', 'rule_set_rule_map');
call cms.define_mapping('Award_Set', 'Award', 'Awards', 'award_set_award_map');
call cms.define_mapping('Award_Rule', 'Rule_Set', 'Rule sets', 'award_rule_rule_set_map');
call cms.define_mapping('Award_Rule', 'Award_Set', 'Award sets', 'award_rule_award_set_map');
call cms.define_mapping('Ruled_Object', 'Award_Rule', 'Award rules', 'ruled_object_award_rule_map');
call cms.define_mapping('State_Object', 'Award_Rule', 'Award rules', 'state_object_award_rule_map');

-- The default workflow, schedule and settings --------------------------------------------------------------------------

do $$
declare
  workflow bigint;
  step     bigint;
  names    text[] := array['Draft', 'Review', 'Sign-off'];
begin
  insert into cms.workflow default values returning workflowid into workflow;
  insert into cms.objectinfo (objectid, objecttype, name, isactive, isapproved)
  values (workflow, 3, 'Default Workflow', true, true);
  for place in 1..cardinality(names) loop
    insert into cms.workflowstep (workflowid, ordinal) values (workflow, place) returning workflowstepid into step;
    insert into cms.objectinfo (objectid, objecttype, name, isactive, isapproved)
    values (step, 4, names[place], true, true);
  end loop;
end $$;

insert into cms.schedules (name, description) values ('Always', 'No end date');
insert into cms.calendar (scheduleid, startdate) select scheduleid, '2000-01-01' from cms.schedules;

insert into cms.assettypes (name, extension) values ('Picture', 'png'), ('Model', 'glb'), ('Configuration', 'json');

insert into system.systemvisibility (name, description) values ('Default visibility for all the keys', 'Every editor');
insert into system.config (groupname, name, application, value, visibility)
values ('CMS', 'DefaultWorkflowName', 'CMS', 'Default Workflow', 1),
       ('CMS', 'buildServer', 'CMS', 'localhost', 1),
       ('playerDefault', 'defaultLanglocale', 'USER', '1', 1);
